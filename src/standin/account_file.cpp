/*
 * Keeps the account as a JSON file at one path, along with a copy of what that file holds. Loading
 * parses the text, checks its numbers and fills the copy, or leaves a blank account there if
 * nothing usable is found. Saving compares against the copy, so an unchanged account costs no
 * write, and updates the copy after a successful one. Load before the first save, since until then
 * the copy is blank whatever the disk holds.
 */
#include "standin/account_file.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/host/log.h"
#include "platform/io/files.h"

// Stands before the macros below because the functions they define convert DateTime members, and a
// specialization has to be declared before its first use.
template <>
struct nlohmann::adl_serializer<darov::DateTime> {
    static void to_json(json& value, darov::DateTime time) { value = time.epochMilliseconds(); }
    static void from_json(const json& value, darov::DateTime& time) {
        time = darov::DateTime::fromEpochMilliseconds(value.get<std::int64_t>());
    }
};

namespace darov::standin {

// With this form a missing key throws, which makes load() give up the whole file. The form used
// for Account takes a missing key's value from a default Account instead.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, index, reward, count, title, lastDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, number, lastDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mission, goal, target, progress, reward, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Score, wins, losses, streak)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LossLimit, money, hours)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GwangBet, round, pick, starChips, result)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, nickname, needsVerification, notice, money, vault,
                                                diamonds, starChips, rouletteTickets, avatar, cardBack, voice,
                                                cardBacks, avatars, grade, gradeLastDay, reviewed, twoCard, threeCard,
                                                allIns, jackpots, day, recharges, moneyChangeToday, missions,
                                                lastLoginDay, attendance, nextSpin, mailbox, lastMailIndex,
                                                hasPurchased, spentThisMonth, purchaseLimit, purchaseLimitChanged,
                                                chance, chanceEnd, offersBought, lossLimit, nextLossLimit,
                                                lossLimitChanged, blockEnd, lossBlockEnd, exclusionEnd, jewel,
                                                jewelReady, gwangBet, lastGwangBet, shopSale, jewelEvent, rouletteEvent)

namespace {

// `values` must not be empty: std::min and std::max of an empty list are undefined.
bool allWithin(std::initializer_list<std::int64_t> values, std::int64_t low, std::int64_t high) {
    return std::min(values) >= low && std::max(values) <= high;
}

/// The file may have been edited by hand. These are the numbers that the rules count on or look things up by.
bool isSound(const Account& a) {
    constexpr std::int64_t kMostCount = 1'000'000'000;
    const auto hasSoundDay = [](const auto& thing) { return allWithin({thing.lastDay}, Item::kForever, kMostCount); };
    // The day's money change is the one sum here that may be negative. A jewel of 0 means none,
    // and 6 is the last entry of the jewel table.
    return allWithin({a.money, a.vault, a.starChips, a.rouletteTickets, a.lastMailIndex}, 0, kMostMoney) &&
           allWithin({a.moneyChangeToday}, -kMostMoney, kMostMoney) &&
           allWithin({a.diamonds, a.day, a.lastLoginDay, a.gradeLastDay, a.allIns, a.jackpots, a.spentThisMonth,
                      a.purchaseLimit, a.twoCard.wins, a.twoCard.losses, a.twoCard.streak, a.threeCard.wins,
                      a.threeCard.losses, a.threeCard.streak},
                     0, kMostCount) &&
           allWithin({a.jewel}, 0, 6) && allWithin({a.attendance}, 0, 7) &&
           std::ranges::all_of(a.mailbox, [&](const Mail& mail) { return hasSoundDay(mail) && mail.count >= 0; }) &&
           std::ranges::all_of(a.cardBacks, hasSoundDay) && std::ranges::all_of(a.avatars, hasSoundDay);
}

}  // namespace

AccountFile::AccountFile(std::string path, std::function<void(const std::string&)> onLoss)
    : path_(std::move(path)), onLoss_(std::move(onLoss)) {}

Account AccountFile::load() {
    if (path_.empty()) return {};
    // Cleared first, so that a missing or unusable file yields a blank account.
    onDisk_ = {};
    const auto text = readFile(path_);
    if (!text) return onDisk_;
    try {
        if (auto account = nlohmann::json::parse(*text).get<Account>(); isSound(account)) return onDisk_ = account;
    } catch (const nlohmann::json::exception& error) {
        logWarning("stand-in: {}", error.what());
    }
    // Reached both by text that fails to parse or convert and by an account that converts but is
    // not sound.
    setAside(path_);
    return onDisk_;
}

void AccountFile::save(const Account& account, std::optional<DateTime> now) {
    // After a failure at 12:00:00, calls that carry a time do nothing until 12:00:10.
    if (path_.empty() || account == onDisk_ || (now && retryAt_ && *now < *retryAt_)) return;
    // `replace` puts a replacement character where a string holds invalid UTF-8; the default
    // handler would throw.
    const std::string text = nlohmann::json(account).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (replaceFile(path_, text)) {
        onDisk_ = account;
        retryAt_.reset();
        failing_ = false;
        return;
    }
    if (!now) return logWarning("stand-in: cannot write {}; the latest changes are lost", path_);
    retryAt_ = now->plusSeconds(kRetrySeconds);
    // A repeated failure has already moved retryAt_ on, but stays silent until a success clears
    // the flag.
    if (std::exchange(failing_, true)) return;
    logWarning("stand-in: cannot write {}; trying again", path_);
    if (onLoss_) onLoss_(path_);
}

}  // namespace darov::standin
