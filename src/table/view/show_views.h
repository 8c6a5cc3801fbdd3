#pragma once

#include "table/view/layout.h"
#include "table/view/widgets.h"

/// The table's big moments: the jackpot, the best hand of all, a draw and its re-game.
namespace darov::table {

/// A picture in the middle of a darkened screen.
struct CelebrationView {
    Ref<Node> blackBackSprite;
    Ref<Node> picture;
    Ref<Effect> particles;
};

CelebrationView buildBright38(const Ref<Node>& shows);

struct JackpotView {
    Ref<Sprite> jackpotMoneyBackSprite;
    Ref<Sprite> jackpotCardCountTextSprite;
    Ref<Label> jackpotText;
    /// Glitters while the jackpot is open.
    Ref<Effect> jackpotOpenObj;

    /// The chest, whose frames open it, and the words that come out.
    Ref<Sprite> jackpotOpenAni;
    Ref<Effect> jackpotOpenAni2;

    CelebrationView jackpotResult;
    Ref<Label> jackpotWinMoneyText;
};

JackpotView buildJackpot(const Ref<Node>& space, const Ref<Node>& shows);

struct HighLightView {
    /// Darkens the mat; the shades show only with it.
    Ref<Node> highLightBackSprite;
    Ref<Node> shades;
    PerSlot<Ref<Node>> highLightSpriteObj;
    PerSlot<Ref<Node>> highLightShadeSpriteObj;
    /// Around a big pot.
    Ref<Effect> highLightPTC;
};

HighLightView buildHighLight(const Ref<Node>& space);

struct DrawBannerView {
    Ref<Node> drawBackSprite;
    Ref<Sprite> drawTextSprite;
};

DrawBannerView buildDrawBanner(const Ref<Node>& space);

}  // namespace darov::table
