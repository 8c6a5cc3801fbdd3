#pragma once

#include "minigames/card_open/rewards.h"
#include "platform/scene/label.h"

namespace darov::cardopen {

/// What each hand pays.
class RewardBoard : public Node {
public:
    RewardBoard();

    void setRewardAsset(int regameCount);
    /// Colours the row of a result and runs its lights for a while.
    Sequence ShowRewardLight(std::size_t row);
    /// No row is marked.
    void setRewardLabelColor();

private:
    struct Row {
        Ref<Label> RewardTitle;
        Ref<Label> RewardAsset;
        /// Every other bulb around it, and those in between.
        std::array<Ref<Node>, 2> RewardLight;
    };

    std::array<Row, kRewards.size()> rows_;
    Ref<Label> heading_;
};

}  // namespace darov::cardopen
