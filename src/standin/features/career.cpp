/*
 * Books a finished hand into the account and decides whether the player may sit down. recordHand
 * updates the score, the all-in medals and the day's money in turn, then the streak and missions
 * for ordinary channels. Heavy losses set end times in the account, and the entry checks later
 * compare those times with the clock.
 */
#include "standin/features/career.h"

#include <algorithm>

#include "standin/features/missions.h"

namespace darov::standin {
namespace {

constexpr std::int64_t kLegalDailyLoss = 30'000'000'000;
constexpr std::int64_t kRechargeMoney = 1'000'000;
constexpr int kTopChannel = 5;
constexpr double kHour = 3600;

/// The all-in count at which each medal is earned.
constexpr std::array kMedals{1, 51, 126, 201, 301, 401, 501, 701, 901, 1101, 1601, 2101, 2601, 3601, 5001, 7001, 20001};

// Pays each medal whose threshold lies between the old and the new count, so one hand can earn
// several. Going from 50 by 3 to 53 passes 51, the second medal, and pays 20 star chips. The count
// is raised after the loop, which needs the old value.
void countAllIns(Account& account, int more) {
    for (int level = 1; const int needed : kMedals) {
        if (account.allIns < needed && account.allIns + more >= needed) {
            post(account, Reward::StarChips, 10 * level, "올인 훈장 보상");
        }
        ++level;
    }
    account.allIns += more;
}

void countMissions(Account& account, const HandRecord& hand, int streak) {
    const bool two = hand.game == Game::TwoCard;
    advanceMission(account, two ? Goal::TwoCardPlay : Goal::ThreeCardPlay);
    // Runs for lost hands too, where the streak passed in is 0.
    setMissionProgress(account, two ? Goal::TwoCardStreak : Goal::ThreeCardStreak, streak);
    if (hand.channel == kTopChannel) advanceMission(account, Goal::TopChannelPlay);
    if (!hand.won) return;

    advanceMission(account, two ? Goal::TwoCardWin : Goal::ThreeCardWin);
    if (hand.channel == kTopChannel) advanceMission(account, Goal::TopChannelWin);
    switch (hand.special) {
        case HandRecord::Special::None: break;
        case HandRecord::Special::DdaengCatcher: advanceMission(account, Goal::DdaengCatcherWin); break;
        case HandRecord::Special::Inspector: advanceMission(account, Goal::InspectorWin); break;
        case HandRecord::Special::BestBrights: advanceMission(account, Goal::BestBrightsWin); break;
    }
}

void countMoney(Account& account, std::int64_t change, DateTime now) {
    // The change is clamped before the addition as well, so that the sum cannot overflow.
    account.moneyChangeToday =
        std::clamp(account.moneyChangeToday + std::clamp(change, -kMostMoney, kMostMoney), -kMostMoney, kMostMoney);
    // A winning hand starts no block, even if the day as a whole is still at a loss.
    if (change >= 0) return;

    const std::int64_t lost = -account.moneyChangeToday;
    // Each further losing hand beyond the limit moves the end to 24 hours from that hand.
    if (lost >= kLegalDailyLoss) account.blockEnd = now.plusSeconds(24 * kHour);
    if (account.lossLimit.money > 0 && lost >= account.lossLimit.money) {
        account.lossBlockEnd = now.plusSeconds(account.lossLimit.hours * kHour);
    }
}

}  // namespace

void recordHand(Server& server, const HandRecord& hand) {
    Account& account = server.account();
    Score& score = hand.game == Game::TwoCard ? account.twoCard : account.threeCard;
    ++(hand.won ? score.wins : score.losses);
    countAllIns(account, hand.allIns);
    countMoney(account, hand.moneyChange, server.now());
    // Hands in user-made rooms count for wins, losses, medals and the day's money, but leave the
    // streak and missions alone.
    if (hand.channel == kUserRoomChannel) return;

    score.streak = hand.won ? score.streak + 1 : 0;
    countMissions(account, hand, score.streak);
}

bool rechargeForFree(Account& account) {
    if (account.money >= kChannels[0].minimum || account.vault > 0 || account.recharges <= 0) return false;
    --account.recharges;
    // Replaces what was left and does not add to it: 15,000 becomes 1,000,000.
    account.money = kRechargeMoney;
    return true;
}

bool isBlocked(Server& server) {
    return server.account().blockEnd > server.now();
}

bool refuseBlockedEntry(Server& server) {
    // The later of the two ends decides. It is checked before the legal block, so a player under
    // both is sent the end time.
    const DateTime end = std::max(server.account().lossBlockEnd, server.account().exclusionEnd);
    if (end > server.now()) {
        server.send(3019, {{"time", end.epochMilliseconds()}});
        return true;
    }
    if (isBlocked(server)) server.send(3012);
    return isBlocked(server);
}

}  // namespace darov::standin
