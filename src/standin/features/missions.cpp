/*
 * Gives the account its missions for the day, tracks them and mails their rewards. beginDay()
 * fills the list from the pool; features such as the roulette then report through advanceMission()
 * or setMissionProgress(), which find the mission by its goal. Progress that has reached the
 * target marks a mission as done and closes it to later reports, which keeps a reward from being
 * mailed twice.
 */
#include "standin/features/missions.h"

#include <algorithm>

namespace darov::standin {
namespace {

constexpr int kDailyRecharges = 20;
constexpr int kAllDoneStarChips = 100;

constexpr Mission forMoney(Goal goal, int target, int money) {
    return {goal, target, 0, Reward::Money, money};
}

constexpr Mission forChips(Goal goal, int target, int chips) {
    return {goal, target, 0, Reward::StarChips, chips};
}

/// One mission a day from each row. A new account gets the first column.
constexpr Mission kPool[5][3] = {
    {forMoney(Goal::TwoCardPlay, 5, 2'000'000), forMoney(Goal::TwoCardWin, 3, 3'000'000),
     forChips(Goal::TwoCardStreak, 3, 50)},
    {forMoney(Goal::ThreeCardWin, 3, 3'000'000), forMoney(Goal::ThreeCardPlay, 5, 2'000'000),
     forChips(Goal::ThreeCardStreak, 3, 50)},
    {forChips(Goal::DdaengCatcherWin, 1, 100), forChips(Goal::InspectorWin, 1, 100),
     forChips(Goal::BestBrightsWin, 1, 200)},
    {forChips(Goal::JewelUpgrade, 1, 20), forChips(Goal::JewelExchange, 1, 50),
     forMoney(Goal::TopChannelPlay, 5, 500'000'000)},
    {forChips(Goal::RouletteSpin, 3, 30), forChips(Goal::GwangSelectWin, 1, 30),
     forMoney(Goal::TopChannelWin, 3, 1'000'000'000)},
};

bool isDone(const Mission& mission) {
    return mission.progress >= mission.target;
}

Mission* openMission(Account& account, Goal goal) {
    // No goal appears twice in the pool, so the first match is the only one. Null covers both a
    // goal that is not among today's and one already done.
    const auto found = std::ranges::find(account.missions, goal, &Mission::goal);
    return found == account.missions.end() || isDone(*found) ? nullptr : &*found;
}

}  // namespace

Missions::Missions(Server& server) : Feature(server) {
    on(8050, &Missions::sendRecord);
}

void Missions::beginDay(Day previous) {
    Account& player = account();
    // A previous day of 0 marks an account without an earlier day, whose starting values stay as
    // they are. Otherwise the list is emptied here, which lets the check below go on to a new
    // draw.
    if (previous != 0) {
        player.recharges = kDailyRecharges;
        player.moneyChangeToday = 0;
        // Wins and losses keep counting across days; the streaks start again.
        player.twoCard.streak = player.threeCard.streak = 0;
        player.missions.clear();
    }
    if (!player.missions.empty()) return;
    for (const auto& row : kPool) player.missions.push_back(previous == 0 ? row[0] : random().pick(row));
}

void Missions::sendRecord() {
    const Account& player = account();
    std::vector<Fields> missions;
    for (const Mission& mission : player.missions) {
        // The enum's numeric value is what the client receives, so renumbering Goal or Reward
        // changes the message.
        missions.push_back({{"num", static_cast<int>(mission.goal)},
                            {"count", mission.target},
                            {"now", mission.progress},
                            {"rew", mission.amount},
                            {"type", static_cast<int>(mission.reward)}});
    }
    send(8051, {{"recharge", player.recharges},
                {"two_win", player.twoCard.wins},
                {"two_lose", player.twoCard.losses},
                {"three_win", player.threeCard.wins},
                {"three_lose", player.threeCard.losses},
                {"gold_change", player.moneyChangeToday},
                {"jackpot_count", player.jackpots},
                {"allin_count", player.allIns},
                {"mission", missions}});
}

void advanceMission(Account& account, Goal goal) {
    if (const Mission* mission = openMission(account, goal)) setMissionProgress(account, goal, mission->progress + 1);
}

void setMissionProgress(Account& account, Goal goal, int progress) {
    Mission* mission = openMission(account, goal);
    if (!mission) return;
    // Takes an absolute number, which may also be lower than the last one. With a target of 3,
    // reports of 2, 0 and 5 store 2, 0 and 3.
    mission->progress = std::min(progress, mission->target);
    if (!isDone(*mission)) return;

    post(account, mission->reward, mission->amount, "일일미션 보상");
    // Holds at one moment in the day, when the last open mission is completed, because reports for
    // done missions have returned above.
    if (std::ranges::all_of(account.missions, isDone)) {
        post(account, Reward::StarChips, kAllDoneStarChips, "일일미션 모두 완료");
    }
}

}  // namespace darov::standin
