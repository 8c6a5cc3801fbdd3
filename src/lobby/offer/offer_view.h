#pragma once

#include "core/ui/pop_up.h"
#include "platform/scene/animator.h"
#include "platform/scene/particles.h"

namespace darov {

struct OfferView {
    /// Starts hidden.
    Ref<Button> badge;
    Ref<Label> chanceInShop_Time_label;
    /// Has the state "Purchase_Chance", in which the chest rattles once.
    Ref<Animator> ChanceShop_Ani;

    Ref<PopUp> ShopChancePopUp;
    Ref<Sprite> ShopChanceMain_Sprite;
    Ref<Label> diamonds;
    Ref<Label> shopChanceRemainTime_Label;
    Ref<Particles> ShopChanceParticle;
    Ref<Button> buy;
};

OfferView buildOfferView(const Ref<Node>& anchor, const Ref<Node>& popUps);

}  // namespace darov
