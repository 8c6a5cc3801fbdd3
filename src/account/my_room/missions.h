#pragma once

#include "account/my_room/missions_view.h"
#include "core/state/rows.h"
#include "platform/host/behaviour.h"

namespace darov::my_room {

/// "2장방 3연승": the goal with its target.
std::string missionTitle(const TodayMission_Data& mission);

/// Shows today's missions. The server counts the progress and pays the rewards.
class Missions : public Behaviour {
public:
    explicit Missions(const Ref<Node>& page);

    /// When its tab is opened.
    void ShowMission();

private:
    /// Returns whether the target is reached.
    bool showProgress(const MissionRow& row, int count, int target, std::string completeText);

    MissionsView view_;
    const std::vector<TodayMission_Data> TodayMissionArray;
};

}  // namespace darov::my_room
