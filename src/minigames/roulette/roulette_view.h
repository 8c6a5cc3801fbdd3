#pragma once

#include "minigames/roulette/dancers.h"
#include "minigames/roulette/prize_wheel.h"
#include "minigames/shared/game_frame.h"
#include "platform/scene/particles.h"

namespace darov {

struct RouletteView {
    GameFrame frame;
    Ref<PrizeWheel> wheel;
    Ref<Button> start_btn_sprite;
    Ref<Label> start_btn_free_label;
    Ref<Node> ButtonParticle_GameObj;

    /// Dims all but the wheel.
    Ref<Node> DardScreen;
    Ref<Particles> Coin_Particle;
    std::vector<RouletteSkeletonAniLeft> dancers;

    Ref<AnimatedPanel> Roulette_Event_Sprite;
    Ref<Particles> Roulette_Event_Effect;
    /// Its state "flash" covers the wheel while the prizes change.
    Ref<Animator> Roulette_Event_Effect_Animation;

    Ref<MessagePopUp> OneButtonPopUp;
    Ref<PopUp> HowToUsePopUp;
};

RouletteView buildRoulette(const Ref<Node>& content, const Ref<Node>& popUps);

}  // namespace darov
