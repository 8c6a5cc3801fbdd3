#pragma once

#include "table/view/widgets.h"

namespace darov::table {

/// One slot. Node names end in the slot's number: "moneyText2".
struct SeatView {
    // The player's panel, shown while the seat is taken
    Ref<Node> userObj;
    Ref<Node> userBackSprite;
    Ref<Sprite> avatarTexture;
    Ref<Node> userProfileLoadingObj;
    /// The rank frame, which takes the press that asks about the player.
    Ref<Sprite> trophySprite;
    Ref<Sprite> medalSprite;
    Ref<Label> nicknameText;
    Ref<Label> moneyText;
    Ref<Node> kickSpriteObj;
    Ref<Node> bossSpriteObj;
    Ref<Node> turnBorderObj;
    Badge timer;
    Ref<Node> freeChargeTextObj;

    // Around the cards while a hand is played
    Ref<Node> waitingTextObj;
    Ref<Node> waitingSandWatchSpriteObj;
    Ref<Sprite> markBubbleBackSprite;
    Ref<Sprite> cardSelectMarkObj;
    Ref<Sprite> bettingSprite;
    Ref<Label> bettingMoneyText;
    Ref<Node> allinBettingObj;
    Ref<Node> sideBettingSpriteObj;

    // At its end
    Ref<Sprite> jokboBack;
    Ref<Sprite> jokboTextImg;
    Ref<Effect> brightPairGlow;
    Ref<Effect> pairGlow;
    Ref<Node> winnerBack;
    Ref<Label> winMoneyText;
    Ref<Effect> winBigPTCOBJ;
    Ref<Effect> winNormalPTCObj;
    Ref<Node> allinSpriteObj;
    Ref<Sprite> ddangSpriteObj;
    Ref<Label> ddangMoneyText;
    Ref<Sprite> regameJoinSpriteObj;

    Ref<Sprite> chatBackSprite;
    Ref<Label> chatText;

    /// Moving dots while the player chooses cards, then a tick.
    void setChoiceMark(bool hasChosen) const;
    /// Takes away everything that a hand has put up, except what a re-game keeps: the stake and the side bet.
    void clearHand() const;
    void clearStake() const;
    /// The mark of a loser who went all-in and has nothing left.
    void showAllinLost(bool withPairBonus) const;
};

SeatView buildSeat(const Ref<Node>& space, int slot);

/// The centre of a slot's panel, and its size before the player's own is enlarged.
Vec2 panelPosition(int slot);
Vec2 panelSize(int slot);

/// The plate behind a hand's name.
std::string_view jokboPlate(int grade);
std::string jokboText(int grade);

}  // namespace darov::table
