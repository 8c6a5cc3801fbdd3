#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/darov.h"
#include "platform/host/date_time.h"

namespace darov {

/// The avatar that stands for the player's uploaded photo.
inline constexpr int kPhotoAvatar = 100;
/// The remaining days of a membership that is not held.
inline constexpr int kNoMembership = -10;

/// Values of User::user_grade.
inline constexpr char kGradeNormal[] = "normal";
inline constexpr char kGradeVip[] = "vip";
inline constexpr char kGradeRvip[] = "rvip";

/// Values of User::gameName and GameRoom::gameName, and the beginnings of channel names.
inline constexpr char kTwoCardGame[] = "twoCard";
inline constexpr char kThreeCardGame[] = "threeCard";

/// The game money that a channel admits.
struct ChannelLimit {
    std::int64_t minimum = 0;
    /// 0 for none.
    std::int64_t maximum = 0;
};

/// A player: the one who is signed in, or someone at the table. The own seat holds the signed-in record itself.
struct User {
    static User& Instance();

    // Identity and look
    /// Empty after a log-out.
    std::string id;
    std::string nickname;
    int avatar = 1;
    int card_back = 0;
    std::string voice = "man1";
    bool Adult_Pass = false;

    // Device and connection
    std::string device;
    std::string google_email;
    std::string user_phoneNum;
    std::string user_phone_info;
    bool isZarvekPokerInstalled = false;
    /// A connect failed outside the loading scene, which then asks the status page instead of logging in.
    bool NotConnectServer = false;
    bool isReConnect = false;

    // Wallet
    /// Game money; at a star-chip table, the star chips brought to it.
    std::int64_t asset = 0;
    /// Game money in the vault.
    std::int64_t balance = 0;
    /// Star chips.
    std::int64_t coin = 0;
    /// Free roulette tickets.
    std::int64_t roulette_coin = 0;
    /// Diamonds.
    int cash = 0;
    /// Free recharges left.
    int recharge = 0;

    // Membership and purchases
    std::string user_grade = kGradeNormal;
    int vip_remain_day = kNoMembership;
    int rvip_remain_day = kNoMembership;
    int vip_count = 0;
    /// Nothing has been bought yet.
    bool first_purchase = false;
    /// Won spent this month, and the player's own cap on it.
    int month_cash = 0;
    int max_purchase = 0;
    int review = 0;

    // Limits
    /// Channel 1 first.
    std::array<ChannelLimit, kChannelCount> channelLimits{};
    std::int64_t bank_deposit_normal = 0;
    std::int64_t bank_deposit_vip = 0;
    std::int64_t bank_deposit_rvip = 0;
    /// The 24-hour block that the law imposes after a day's heavy losses, and its end.
    bool isBlock = false;
    DateTime block_time_60Jo;
    /// The player's own daily-loss limit with its period: in force, and booked for later.
    std::int64_t daylostmoney = 0;
    std::int64_t daylostmoney_time = 0;
    std::int64_t daylostmoney_reservation = 0;
    std::int64_t daylostmoney_time_reservation = 0;
    DateTime block_time_daylost;

    // Ban
    /// "1" for a permanent one.
    std::string BanLastDate;
    std::string BanDays;
    /// Whole seconds left.
    std::string block_login;
    /// The reason's number.
    int BanMessage = 0;

    // Waiting in the lobby
    DateTime SpinUpdateTime;
    bool SpinPossible = false;
    bool isComeBack = false;
    bool reservation_attendPopUp = false;
    /// Attendance day 1 to 7; 0 when there is nothing to stamp.
    int attend = 0;
    bool isMessageNew = false;
    bool isFreeChargeButNotEnoughMoney = false;

    // Record
    int twoCard_win_count = 0;
    int twoCard_lose_count = 0;
    int threeCard_win_count = 0;
    int threeCard_lose_count = 0;
    std::string TodayGoldChange;
    int JackpotGetCount = 0;
    /// Decides the medal.
    int madeAllinCount = 0;

    // Gwang-select game: the current round, empty while no reply has named it
    std::optional<int> sadari_thisGameNum;
    int this_game_my_result = 0;
    int this_game_my_starchip = 0;
    int thisGameResult = 0;
    DateTime sadari_endtime;
    bool IsLastShowTime = false;
    // Gwang-select game: the round of the last bet, the choice, the outcome and the stake
    int sadari_my_num = 0;
    int sadari_my_result = 0;
    int sadari_result = 0;
    int sadari_my_starchip = 0;

    // Jewel mining
    /// Grade 1 to 6; 0 for none.
    int Current_Jewel = 0;
    DateTime JewelRemainTime;

    // At a table: the signed-in player only
    bool isGameRoom = false;
    /// The channel's game, which a re-game may differ from.
    std::string gameName;
    int kickVoteRemainCount = 0;
    /// The game money set aside on entering a star-chip table.
    std::int64_t realAsset = 0;

    // At a table: the seat
    int seat = 0;
    int highRank = 0;
    int rank = 0;
    int totalScoreWin = 0;
    int totalScoreLose = 0;
    int scoreWin = 0;
    int scoreLose = 0;
    std::int64_t todayMoneyChange = 0;
    /// Voted out.
    bool forceOut = false;

    // At a table: the running hand
    bool isPlaying = false;
    /// Card ids, 0 where there is none. Never filled for another player.
    std::array<int, 3> cardNum{};
    int openCardNum = 0;
    bool isCardSelect = false;
    bool isFirst = false;
    /// It is this seat's turn.
    bool isBetting = false;
    /// The last action, as the server numbers it.
    int bettingState = 0;
    /// Bet in the hand, and in the last action.
    std::int64_t bettingMoney = 0;
    std::int64_t nowBettingMoney = 0;
    bool isDie = false;
    int dieCardCount = 0;
    bool isAllin = false;
    bool isSideBetting = false;

    // At a table: the hand's result
    /// Empty, or two or three card ids.
    std::vector<int> winCards;
    /// The grade of winCards.
    int winPoint = 0;
    std::int64_t obtainAsset = 0;
    std::int64_t ddaengMoney = 0;
    std::int64_t jackpotAsset = 0;
    std::int64_t bettingMoneyForSound = 0;
    bool isFreeCharge = false;
    bool isNextDrawJoin = false;
    /// What joining the re-game costs.
    std::int64_t drawJoinAsset = 0;
};

}  // namespace darov
