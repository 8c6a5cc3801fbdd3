#pragma once

#include <cstdint>
#include <string>

#include "platform/host/date_time.h"

namespace darov {

/// Values of ItemData::item_type.
inline constexpr int kItemCardBack = 0;
inline constexpr int kItemAvatar = 1;
inline constexpr int kItemMembership = 2;

/// Values of ItemData::item_num.
inline constexpr int kVipItem = 1;
inline constexpr int kRvipItem = 2;
inline constexpr int kDiamondCardBack = 20;

/// Values of ItemData::item_date for what never expires.
inline constexpr int kUnlimitedCardBack = -17;
inline constexpr int kUnlimitedMembership = -1;

/// An owned item.
struct ItemData {
    int item_type = kItemCardBack;
    int item_num = 0;
    /// Days left.
    int item_date = 0;
    /// Memberships only: just granted.
    bool isNew = false;

    bool operator==(const ItemData&) const = default;
};

/// A row of a jackpot ranking.
struct JackpotData {
    std::string rank;
    std::string nickname;
    std::string game_name;
    std::int64_t asset = 0;
};

/// The latest jackpot and jewel announced to all players.
struct JackpotInfomationData {
    static JackpotInfomationData& Instance();

    /// 1 for the 2-card game, 2 for the 3-card game.
    int game_name = 0;
    std::string nickname;
    std::string jackpot_money;

    std::string jewel_nickname;
    /// The grade reached.
    std::string jewel;
};

/// Values of RoomListData::passwordroom.
inline constexpr int kRoomLocked = 1;
inline constexpr int kRoomOpen = 2;

/// A user-made room. Its password is never kept.
struct RoomListData {
    std::string roomname;
    /// The key that is sent back to enter it.
    std::string hash;
    std::string channel_name;
    /// "gold" for game money, "coin" for star chips.
    std::string type;
    int seed = 0;
    /// Players in it.
    int count = 0;
    int passwordroom = kRoomOpen;
};

/// A past round of the gwang-select game.
struct SadariData {
    int game_num = 0;
    /// 1 for 3광, 2 for 8광.
    int game_result = 0;
};

/// A limited-time offer of the shop.
struct ShopLimitData {
    int num = 0;
    /// How many may be bought, and how many have been.
    int max_count = 0;
    int now_count = 0;
    int price = 0;
    std::string title;
    /// When it ends.
    DateTime remain_time;
};

struct TodayMission_Data {
    /// 1 to 15.
    int num = 0;
    /// The target and the progress.
    int max_count = 0;
    int now_count = 0;
    int reward_count = 0;
    int reward_type = 0;
};

/// Values of MessageData::item_code and MessageGetAllData::item_type.
inline constexpr int kMailMoney = 1;
inline constexpr int kMailDiamonds = 2;
inline constexpr int kMailStarChips = 3;
inline constexpr int kMailRouletteTickets = 4;
inline constexpr int kMailLotteryTicket = 5;
inline constexpr int kMailDiamondCardBack = 6;

/// A mail, with its texts as they are shown.
struct MessageData {
    std::string title;
    std::string date_string;
    /// The server's number for it, sent back to take it.
    std::int64_t index = 0;
    /// The amount; of a lottery ticket, the prize.
    std::int64_t count = 0;
    int item_code = 0;
    /// Days left; 0 on the last day.
    int date = 0;
};

/// A line of the result of taking all mail.
struct MessageGetAllData {
    int item_type = 0;
    std::string item_text;
};

}  // namespace darov
