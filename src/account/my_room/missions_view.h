/*
 * Declares the parts of the missions page. The summary and the missions share one row type, so the
 * same code can show progress in both.
 */
#pragma once

#include <array>

#include "platform/scene/label.h"
#include "platform/ui/slider.h"

namespace darov::my_room {

// Sets the number of rows and also the target of the summary row.
inline constexpr int kMissionCount = 5;

struct MissionRow {
    Ref<Node> root;
    Ref<Label> title;
    Ref<Label> status;
    Ref<ProgressBar> bar;
    Ref<Label> count;
    Ref<Sprite> rewardPicture;
    Ref<Label> reward;
    Ref<Node> complete_Cover;
};

struct MissionsView {
    MissionRow summary;
    std::array<MissionRow, kMissionCount> rows;
};

MissionsView buildMissionsView(const Ref<Node>& page);

}  // namespace darov::my_room
