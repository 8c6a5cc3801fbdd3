#pragma once

#include "minigames/card_open/rewards.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"
#include "platform/ui/animated_panel.h"

namespace darov::cardopen {

/// The two cards, the name of their hand and its prize; the better the outcome, the grander.
class ResultWindow : public AnimatedPanel {
public:
    explicit ResultWindow(Outcome outcome);

    void present(int firstCard, int secondCard, std::string reward);

private:
    std::array<Ref<Sprite>, 2> cards_;
    Ref<Label> title_;
    Ref<Label> reward_;
    std::vector<Ref<Particles>> effects_;
};

}  // namespace darov::cardopen
