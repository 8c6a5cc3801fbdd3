/*
 * Turns today's missions into titles, rewards and moving progress bars. ShowMission walks missions
 * and rows side by side, counts the finished ones and shows that count in the summary row through
 * the same showProgress. The list is copied at construction, so reopening the tab replays the bars
 * with the same numbers.
 */
#include "account/my_room/missions.h"

#include <fmt/core.h>

#include "core/replies/parse_code.h"
#include "core/text/money_text.h"

namespace darov::my_room {
namespace {

// The texts end in a space because missionTitle puts the target right behind them. An unknown
// number gives an empty text, which leaves just the target, such as "3회".
std::string_view getTodayMissionTitle(int num, int reward) {
    switch (num) {
        case 1: return "타짜 채널 플레이 ";
        case 2: return "타짜 채널 승리 ";
        case 3: return "땡잡이로 승리 ";
        case 4: return "암행어사로 승리 ";
        case 5: return "2장방 플레이 ";
        case 6: return "2장방 승리 ";
        case 7: return "2장방 ";
        case 8: return "3장방 플레이 ";
        case 9: return "3장방 승리 ";
        case 10: return "3장방 ";
        case 11: return "38광땡 승리 ";
        case 12:
            // Mission 12 stands for three different exchanges that only the reward tells apart: 50
            // is ruby, 100 amethyst, anything else sapphire.
            if (reward == 50) return "보석캐기 교환 완료(루비) ";
            return reward == 100 ? "보석캐기 교환 완료(자수정) " : "보석캐기 교환 완료(사파이어) ";
        case 13: return "보석 강화 성공 ";
        case 14: return "행운의 룰렛 도전 ";
        case 15: return "광선택 게임 성공 ";
        default: return "";
    }
}

// A reward of another type leaves the row's picture and text untouched.
void showReward(const MissionRow& row, const TodayMission_Data& mission) {
    if (mission.reward_type == kMailMoney) {
        row.rewardPicture->setSprite("icon_money");
        row.reward->setText(convertHangul(mission.reward_count));
    } else if (mission.reward_type == kMailStarChips) {
        row.rewardPicture->setSprite("icon_chip");
        row.reward->setText(fmt::format("{}개", mission.reward_count));
    }
}

// Fills the bar by 0.05 a frame, so a target of 0.5 takes about 10 frames and the pace follows the
// frame rate. The cap lets the last step land exactly on the target, which ends the loop. The bar
// is taken by value so that it stays alive across the waits.
Sequence showMissionSliderAni(Ref<ProgressBar> bar, float target) {
    bar->setValue(0);
    co_await wait(0.1);
    while (bar->value() < target) {
        bar->setValue(std::min(bar->value() + 0.05f, target));
        co_await nextFrame();
    }
}

}  // namespace

std::string missionTitle(const TodayMission_Data& mission) {
    // These two count wins in a row: with a target of 3, mission 10 reads "3장방 3연승", while mission
    // 9 reads "3장방 승리 3회".
    const bool streak = mission.num == 7 || mission.num == 10;
    return fmt::format("{}{}{}", getTodayMissionTitle(mission.num, mission.reward_count), mission.max_count,
                       streak ? "연승" : "회");
}

Missions::Missions(const Ref<Node>& page)
    : view_(buildMissionsView(page)), TodayMissionArray(ParseCode::Instance().TodayMissionList) {}

void Missions::ShowMission() {
    // Ends the animations of an earlier opening, or two of them would write to the same bar.
    stopAll();
    int Today_Mission_Count = 0;
    // Stops at the shorter of the two: missions beyond the last row are not shown, and rows
    // without a mission stay hidden.
    for (std::size_t i = 0; i < std::min(TodayMissionArray.size(), view_.rows.size()); ++i) {
        const TodayMission_Data& mission = TodayMissionArray[i];
        const MissionRow& row = view_.rows[i];
        row.root->show();
        row.title->setText("[CBC3AEFF]" + missionTitle(mission));
        showReward(row, mission);
        if (showProgress(row, mission.now_count, mission.max_count, "[CBC3AEFF][완료]")) ++Today_Mission_Count;
    }
    // The target is the fixed 5 and not the number of missions received, so 3 finished ones show
    // "3 / 5" and a bar at 0.6.
    showProgress(view_.summary, Today_Mission_Count, kMissionCount, "[D1A881ff][완료]");
}

bool Missions::showProgress(const MissionRow& row, int count, int target, std::string completeText) {
    const bool complete = count >= target;
    row.status->setText(complete ? std::move(completeText) : "[FFC028FF][진행중]");
    row.count->setText(fmt::format("{} / {}", count, target));
    row.complete_Cover->show(complete);
    // The lower bound of 1 prevents a division by zero; a target of 0 counts as complete anyway.
    const float fraction = static_cast<float>(count) / static_cast<float>(std::max(target, 1));
    // A complete row aims at exactly 1, so a count of 7 out of 5 does not push the bar past its
    // end.
    run(showMissionSliderAni(row.bar, complete ? 1 : fraction));
    return complete;
}

}  // namespace darov::my_room
