#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/rows.h"
#include "core/state/user.h"

// What the client can tell about entering or making a room before it asks the server.
namespace darov {

inline constexpr int kRoomSeats = 5;
inline constexpr std::size_t kLongestRoomName = 20;
inline constexpr std::size_t kLongestRoomPassword = 12;

/// Values of RoomListData::type.
inline constexpr char kGoldRoom[] = "gold";
inline constexpr char kStarChipRoom[] = "coin";

/// By the numbers of their pop-ups, which the reply handlers use too.
enum class RoomRefusal {
    EntryFailed = 1,
    Full,
    WrongPassword,
    CreationFailed,
    BadNameCharacter,
    NoSuchRoom,
    BannedName,
    TooFewChipsToEnter,
    TooPoorToEnter,
    TooFewChipsToCreate,
    TooPoorToCreate,
    Blocked = 13,
    BadPassword,
    LossLimit,
};

struct RefusalText {
    std::string title;
    std::string message;
    /// Shown in the pop-up that can stand above the creation panel.
    bool onTop = false;
};

/// Nothing for a number that has no pop-up.
std::optional<RefusalText> refusalText(RoomRefusal refusal, const User& user);

/// "twoCard_6" or "threeCard_6".
std::string userRoomChannel(bool twoCards);

inline bool isFull(const RoomListData& room) {
    return room.count >= kRoomSeats;
}

std::optional<RoomRefusal> checkEntry(const RoomListData& room, const User& user);
/// `name` is trimmed already.
std::optional<RoomRefusal> checkRoomName(std::string_view name);
std::optional<RoomRefusal> checkCreation(bool forGold, std::string_view password, const User& user);

}  // namespace darov
