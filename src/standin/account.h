#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/host/date_time.h"

namespace darov::standin {

/// Local days since 1970; 0 is "never".
using Day = int;

/// No wallet grows past this, so that sums of wallets cannot wrap.
constexpr std::int64_t kMostMoney = 1'000'000'000'000'000'000;
/// Diamonds travel as 32-bit numbers, so a wallet of them must never outgrow one.
constexpr std::int64_t kMostDiamonds = std::numeric_limits<std::int32_t>::max();

enum class Reward { Money = 1, Diamonds, StarChips, RouletteTickets, Lottery, DiamondCardBack };

struct Mail {
    std::int64_t index = 0;
    Reward reward = Reward::Money;
    std::int64_t count = 0;
    std::string title;
    Day lastDay = 0;

    bool operator==(const Mail&) const = default;
};

/// A card back or an avatar.
struct Item {
    static constexpr Day kForever = -1;

    int number = 0;
    Day lastDay = kForever;

    bool operator==(const Item&) const = default;
};

enum class Grade { Normal, Vip, Rvip };

enum class Goal {
    TopChannelPlay = 1,
    TopChannelWin,
    DdaengCatcherWin,
    InspectorWin,
    TwoCardPlay,
    TwoCardWin,
    TwoCardStreak,
    ThreeCardPlay,
    ThreeCardWin,
    ThreeCardStreak,
    BestBrightsWin,
    JewelExchange,
    JewelUpgrade,
    RouletteSpin,
    GwangSelectWin,
};

struct Mission {
    Goal goal = Goal::TwoCardPlay;
    int target = 1;
    int progress = 0;
    Reward reward = Reward::Money;
    int amount = 0;

    bool operator==(const Mission&) const = default;
};

struct Score {
    int wins = 0;
    int losses = 0;
    int streak = 0;

    bool operator==(const Score&) const = default;
};

/// Zero is no limit.
struct LossLimit {
    std::int64_t money = 0;
    int hours = 0;

    bool operator==(const LossLimit&) const = default;
};

struct GwangBet {
    /// Counted from 1970.
    int round = 0;
    /// 1 for 3광, 2 for 8광, 0 for no bet.
    int pick = 0;
    int starChips = 0;
    int result = 0;

    bool operator==(const GwangBet&) const = default;
};

/// Everything kept about the one player. The defaults are a new account's; its mail and missions come with its first
/// day.
struct Account {
    /// Has a nickname and a history, and nothing waiting to greet them today.
    static Account returningPlayer(Day today);

    bool operator==(const Account&) const = default;

    /// The id of the last login.
    std::string id;
    /// Empty until the sign-up.
    std::string nickname;
    bool needsVerification = false;
    /// Shown at the next login, once.
    std::string notice;

    std::int64_t money = 2'000'000;
    std::int64_t vault = 0;
    std::int64_t diamonds = 300;
    std::int64_t starChips = 500;
    std::int64_t rouletteTickets = 1;

    int avatar = 1;
    int cardBack = 0;
    std::string voice = "man1";
    std::vector<Item> cardBacks;
    std::vector<Item> avatars;
    Grade grade = Grade::Normal;
    Day gradeLastDay = 0;
    bool reviewed = false;

    Score twoCard;
    Score threeCard;
    int allIns = 0;
    int jackpots = 0;

    /// The day that the daily values below belong to.
    Day day = 0;
    int recharges = 20;
    std::int64_t moneyChangeToday = 0;
    std::vector<Mission> missions;

    Day lastLoginDay = 0;
    /// Where the seven-day run stands, 1 to 7.
    int attendance = 0;
    DateTime nextSpin;
    std::vector<Mail> mailbox;
    std::int64_t lastMailIndex = 0;

    bool hasPurchased = false;
    /// In won.
    int spentThisMonth = 0;
    int purchaseLimit = 500'000;
    Day purchaseLimitChanged = 0;
    /// The special chance on offer, 1 to 3, or 0.
    int chance = 0;
    DateTime chanceEnd;
    std::array<int, 5> offersBought{};

    LossLimit lossLimit;
    LossLimit nextLossLimit;
    Day lossLimitChanged = 0;
    /// The ends of the legal 24-hour block, of the block after the player's own loss limit, and of self-exclusion.
    DateTime blockEnd;
    DateTime lossBlockEnd;
    DateTime exclusionEnd;

    int jewel = 1;
    DateTime jewelReady;
    GwangBet gwangBet;
    /// Settled, and not yet shown to the player.
    GwangBet lastGwangBet;

    /// Events double what diamond packs, jewels and the roulette pay; the sale also cuts the price of the passes.
    bool shopSale = false;
    bool jewelEvent = false;
    bool rouletteEvent = false;
};

/// Adds to a wallet, or takes from it, keeping it between 0 and `most`; returns how much it grew.
std::int64_t credit(std::int64_t& wallet, std::int64_t amount, std::int64_t most = kMostMoney);

/// Takes `price` if the wallet holds that much.
[[nodiscard]] bool charge(std::int64_t& wallet, std::int64_t price);

/// Adds days to an item, which is new to the list or has that much longer to run.
void extend(std::vector<Item>& items, int number, Day today, int days);

/// Puts a reward in the mailbox, where it keeps for a week.
void post(Account& account, Reward reward, std::int64_t count, std::string title);

}  // namespace darov::standin
