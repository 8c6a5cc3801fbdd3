#pragma once

#include <array>

#include "minigames/shared/game_frame.h"
#include "minigames/shared/glowing_button.h"
#include "platform/scene/animator.h"

namespace darov {

struct Miner {
    /// Seconds into his state "dig", which loops, at which the pick hits the rock.
    static constexpr float kStroke = 0.62f;

    /// He is seen only while he works.
    void start() const;
    void stop() const;

    Ref<Node> root;
    Ref<Animator> animator;
};

struct JewelAlarmView {
    Ref<Button> offFace;
    Ref<Button> onFace;
    /// Dims the screen and points at the switch.
    Ref<Node> hint;
};

struct JewelView {
    GameFrame frame;

    /// While mining: the rock, the clock and the miners, left first.
    Ref<Node> mining;
    Ref<Label> clock;
    std::array<Miner, 2> miners;

    /// Afterwards: the pedestal and its light.
    Ref<Node> finished;
    Ref<Sprite> jewel;
    Ref<Label> name;
    Ref<Label> value;

    GlowingButton exchange;
    GlowingButton enchant;
    Ref<Button> grades;
    Ref<Node> eventBadge;
    JewelAlarmView alarm;

    Ref<MessagePopUp> oneButtonPopUp;
    Ref<MessagePopUp> twoButtonPopUp;
    Ref<PopUp> gradePopUp;
    Ref<PopUp> howToPopUp;
};

/// During the event the grade table lists the event's values.
JewelView buildJewelMine(const Ref<Node>& content, const Ref<Node>& popUps, bool event);

}  // namespace darov
