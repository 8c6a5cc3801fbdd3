#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/user.h"

namespace darov {

inline constexpr int kSeatCount = 5;
inline constexpr int kNoSeat = -1;

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

/// 1 to 10 for the first card of each month, 101 to 110 for the second.
constexpr bool isCard(int id) {
    return (id >= 1 && id <= 10) || (id >= 101 && id <= 110);
}

/// The five seats. Any number may be asked for, and a record's address stays valid for the whole run, so a sequence
/// that holds one while the player leaves reads stale values but never freed memory.
class Seats {
public:
    Seats() = default;
    Seats(const Seats&) = delete;
    Seats& operator=(const Seats&) = delete;

    /// Null when the seat is empty or there is no such seat.
    User* operator[](int seat) const { return isSeat(seat) ? taken_[static_cast<std::size_t>(seat)] : nullptr; }
    /// In seat order.
    std::vector<User*> taken() const;

    /// Empties the table but for `own`, at own.seat.
    void reset(User& own);
    /// Seats a copy of `player` at player.seat. Null when there is no such seat.
    User* add(const User& player);
    void remove(int seat);

private:
    std::array<User, kSeatCount> others_;
    std::array<User*, kSeatCount> taken_{};
};

/// Values of GameRoom::roomState. The last two arrive only in snapshots.
inline constexpr int kRoomIdle = 0;
inline constexpr int kRoomOpenCardPick = 1;
inline constexpr int kRoomFirstRound = 2;
inline constexpr int kRoomSecondRound = 3;
inline constexpr int kRoomFinalPair = 4;
inline constexpr int kRoomHandOver = 5;

/// The table that the player sits at, as the server last described it.
struct GameRoom {
    static GameRoom& Instance();

    // The table
    std::string gameName;
    int seedMoney = 0;
    bool isStarChipGame = false;
    bool isJackpot = false;
    std::int64_t jackpotMoney = 0;
    Seats users;

    // The running hand
    bool isPlaying = false;
    int roomState = kRoomIdle;
    /// This hand, or the next, is a re-game.
    bool drawGame = false;
    /// The seat that acts first, and the one whose turn it is. Each is a seat or kNoSeat.
    int orderNum = 0;
    int nextBettingNum = 0;
    /// Seconds left of the running turn, from a snapshot.
    float remainTime3051 = 0;
    /// The pot.
    std::int64_t totalMoney = 0;
    std::int64_t callMoney = 0;
    /// Either one ends raising for this hand.
    bool isGovermentLimit = false;
    bool isOverBetting = false;

    /// The player asked to leave while a change of tables was unanswered, and the server takes that request along to
    /// the next table.
    bool isLeaveCrossingChange = false;

    // The last result
    /// kNoSeat after a draw.
    int winnerSeat = 0;
    /// All but one folded.
    bool isAllDie = false;
    /// A four-nine hand forced the re-game.
    bool isDraw49 = false;
};

}  // namespace darov
