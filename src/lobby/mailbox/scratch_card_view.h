#pragma once

#include "core/ui/pop_up.h"
#include "lobby/mailbox/scratch_rules.h"
#include "platform/scene/particles.h"
#include "platform/ui/slider.h"

namespace darov {

struct ScratchCardView {
    Ref<PopUp> LottoPanel;
    Ref<Label> LottoAssetLabel;
    /// Its knob is the coin.
    Ref<Slider> LottoSlider;
    std::array<Ref<Node>, kCoverThresholds.size()> FrontSprite;
    /// Falls from under the coin.
    Ref<Particles> shavings;
    Ref<Node> guide;
    Ref<Button> scratchAll;
    Ref<Button> LottoClose_Btn;
    /// The circle, the stars behind the card and the stars in front of it.
    std::array<Ref<Particles>, 3> effects;
};

ScratchCardView buildScratchCard(const Ref<PopUpLayer>& popUps);

}  // namespace darov
