#pragma once

#include "table/rules/hand_rules.h"
#include "table/view/widgets.h"

/// What helps the player with their own cards: the hand board, the two choices and the squeeze.
namespace darov::table {

struct JokboBoardView {
    Ref<Node> jokboObj;
    /// The window that the list moves behind.
    Ref<Node> jokboSprite;
    Ref<Node> jokboBoardTextSpriteObj;
    /// The lit form of each row.
    std::array<Ref<Node>, kBoardGrades.size()> jokboBoardTextObj;
    Ref<TableButton> jokboButtonSprite;
};

JokboBoardView buildJokboBoard(const Ref<Node>& space);

struct ChoiceView {
    Ref<Node> popUp;
    Ref<Gauge> gauge;
};

ChoiceView buildOpenCardPick(const Ref<Node>& space);

struct FinalPairView : ChoiceView {
    struct Panel {
        Ref<TableButton> resultJokboBackObj;
        std::array<Ref<Sprite>, 2> resultSelectCard;
        Ref<Sprite> resultJokboTextSprite;
        Ref<Node> resultHighJokboObj;
    };

    std::array<Panel, kPairs.size()> panels;
};

FinalPairView buildFinalPair(const Ref<Node>& space);

struct SqueezeView {
    Ref<Sprite> hiddenCardCoverObj;
    Ref<Node> hiddenCardBackSprite;
    Ref<Node> hiddenHandBackSprite;
    Ref<Node> hiddenFingerSprite;
    Ref<Node> hiddenArrowSprite;
    Ref<Node> hiddenCardOpenTextSprite;
    Ref<Effect> hiddenCardLightPTC;

    Ref<Effect> madePTCObj;
    Ref<Effect> madeHighPTCObj;
    Ref<Effect> madeHighPTCObj2;
};

SqueezeView buildSqueeze(const Ref<Node>& space);

}  // namespace darov::table
