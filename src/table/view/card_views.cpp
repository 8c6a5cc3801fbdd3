/*
 * Builds the node trees for the hand board, the two card choices and the squeeze, and returns
 * handles to the parts that change later. Both choices share one frame from addChoice, a hidden
 * pop-up with a title and a gauge, and add their own content to it. Positions mix two scales:
 * children of a node set to kUnit are placed in table units, while those of a panel are placed in
 * pixels from its centre.
 */
#include "table/view/card_views.h"

#include <fmt/core.h>

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"
#include "table/rules/seat_rules.h"
#include "table/view/layout.h"

namespace darov::table {
namespace {

// The panel grows upwards from a fixed bottom edge 104 pixels above the table's. A height of 360
// puts its centre at (104 + 180) / 100 = 2.84 units, and a height of 282 at 2.45. Title and gauge
// are measured from the top edge, so they follow the height.
ChoiceView addChoice(const Ref<Node>& space, std::string name, Vec2 size, std::string title) {
    constexpr float kBottom = 104;
    ChoiceView view;
    view.popUp = space->add().inUnits(kUnit).atDepth(depth::kChoice).named(std::move(name)).hidden();
    const auto panel =
        view.popUp->add<Sprite>("panel_dark").sized(size).at(6.4f, (kBottom + size.y / 2) / kUnit).blocking();
    const auto heading = panel->add<Sprite>("panel_title").sized(364, 64).at(0, size.y / 2 - 8);
    heading->add<Label>(std::move(title), style::strong(24, palette::kGold)).at(0, 1).sized(276, 0);
    view.gauge = panel->add<Gauge>().at(0, size.y / 2 - 56);
    return view;
}

// The panel gets no position here and its card and hand pictures are empty, so all of these must
// be set before it is shown. The best-pair mark starts visible.
FinalPairView::Panel addPairPanel(const Ref<Node>& popUp, int number) {
    // Narrow enough that the choice keeps clear of the hand board's button.
    constexpr Vec2 kSize{180, 200};
    constexpr float kPairCardScale = 0.54f;
    FinalPairView::Panel panel;
    const auto back = popUp->add<TableButton>().sized(kSize).named(fmt::format("jokboBack{}", number));
    back->clicks = false;
    back->pressScale = 0.95f;
    panel.resultJokboBackObj = back;
    panel.resultSelectCard = {back->add<Sprite>().at(-42, 22).scaled(kPairCardScale),
                              back->add<Sprite>().at(42, 22).scaled(kPairCardScale)};
    panel.resultJokboTextSprite = back->add<Sprite>().at(0, -70);

    panel.resultHighJokboObj = back->add().named("bestPair");
    // The glow is 16 pixels larger than the panel each way, which leaves an 8-pixel rim around it.
    oscillate(panel.resultHighJokboObj->add<Sprite>("frame_glow").sized(kSize + 16.f), Property::Opacity, 1, 0.5f, 1);
    panel.resultHighJokboObj->add<Sprite>("ingame_img_best").at(kSize.x / 2 - 28, 94);
    return panel;
}

// The three effects share one point, the middle of the player's own cards, and a depth below the
// panels and cards. They grow from madePTCObj through madeHighPTCObj2 to madeHighPTCObj, so the
// handle ending in 2 is the middle one, not the strongest.
void addMadeHandEffects(SqueezeView& view, const Ref<Node>& space) {
    const auto under = space->add().at(middleCardPosition[kOwnSlot]).atDepth(depth::kGlows);

    view.madePTCObj = under->add<Effect>().named("madeNormal");
    view.madePTCObj->addGlow({720, 600}, rgb(0x6c855a, 0.9f));
    view.madePTCObj->addParticles(effects::starBurst(18, 520));

    view.madeHighPTCObj2 = under->add<Effect>().named("madePair");
    view.madeHighPTCObj2->addGlow({680, 560}, rgb(0x48a8ff));
    view.madeHighPTCObj2->addParticles(effects::ring(620));
    view.madeHighPTCObj2->addParticles(effects::starBurst(40, 640));
    view.madeHighPTCObj2->addParticles(effects::twinkle({360, 290}, 14));

    view.madeHighPTCObj = under->add<Effect>().named("madeBrightPair");
    view.madeHighPTCObj->addGlow({720, 600}, rgb(0xff7828));
    effects::addRays(view.madeHighPTCObj, 620);
    view.madeHighPTCObj->addParticles(effects::ring(900));
    view.madeHighPTCObj->addParticles(effects::starBurst(70, 860));
    view.madeHighPTCObj->addParticles(effects::twinkle({400, 320}, 26));
}

}  // namespace

JokboBoardView buildJokboBoard(const Ref<Node>& space) {
    constexpr Vec2 kWindow{248, kBoardRowPitch * kUnit * kBoardRowsShown};
    constexpr Vec2 kWindowCentre{kBoardListX + kWindow.x / 2 / kUnit, 1.92f};

    JokboBoardView view;
    // The on/off button below is a child of the space, not of this node, so hiding the board
    // leaves the button in place.
    view.jokboObj = space->add().inUnits(kUnit).named("jokboObj");
    view.jokboObj->add<Sprite>("ingame_img_board").at(kWindowCentre);
    view.jokboSprite = view.jokboObj->add().at(kWindowCentre).sized(kWindow).clipping().named("jokboSprite");

    // The list is moved by points of the table, so inside the window it hangs from the table's origin.
    const auto origin = view.jokboSprite->add().at(-kWindowCentre * kUnit).inUnits(kUnit);
    const auto list = origin->add().at(kBoardListX, kBoardRestingY).named("jokboList");
    view.jokboBoardTextSpriteObj = list;
    for (int row = 0; const int grade : kBoardGrades) {
        // With the list at boardListY(2), the row with index 2 lies exactly at the window's
        // centre, 1.92, and each later row one pitch lower. A change to the window's centre
        // therefore has to agree with boardListY.
        const float y = kWindowCentre.y - boardListY(2) - kBoardRowPitch * static_cast<float>(row - 2);
        const Vec2 place{kWindow.x / 2, y * kUnit};
        list->add<Sprite>(fmt::format("ingame_txt_board_{}", grade)).at(place);
        view.jokboBoardTextObj[row++] =
            list->add<Sprite>(fmt::format("ingame_txt_board_{}_on", grade)).at(place).named("litRow").hidden();
    }
    view.jokboObj->add<Sprite>("ingame_img_board_edges").at(kWindowCentre);

    // In the corner, where the squeezing hand never reaches.
    view.jokboButtonSprite =
        space->add<TableButton>("ingame_btn_jokbo_off").at(kBoardButtonPosition).named("jokboOnOffButton");
    return view;
}

ChoiceView buildOpenCardPick(const Ref<Node>& space) {
    const ChoiceView view = addChoice(space, "firstCardSelectPop", {372, 360}, "공개할 패를 선택하세요");
    // Placed in the pop-up's units, not on the panel: 133 pixels up is 29 above the panel's bottom
    // edge.
    view.popUp->add<Label>("선택한 패는 모두에게 보입니다", style::body(17)).at(6.4f, 1.33f).tinted(palette::kMuted);
    return view;
}

FinalPairView buildFinalPair(const Ref<Node>& space) {
    // Low enough that its title leaves the pot readable.
    FinalPairView view{addChoice(space, "resultCardSelectPop", {700, 282}, "승부할 족보를 선택하세요"), {}};
    // Names count from 1, so the panel at index 0 is "jokboBack1".
    for (int number = 1; auto& panel : view.panels) panel = addPairPanel(view.popUp, number++);
    return view;
}

// From back to front lie the card's backing at -1, the palm at 1.9, the light at 1.95, the cover
// at 2.05, and the finger, arrow and text at 2.1. The light must stay between palm and cover, or
// it would shine over the card.
SqueezeView buildSqueeze(const Ref<Node>& space) {
    const auto add = [&](std::string_view picture, Vec2 place, float order) {
        // Each piece made here starts hidden, so the squeeze has to show the ones it needs.
        return space->add<Sprite>(picture).at(place).atDepth(order).hidden();
    };

    SqueezeView view;
    view.hiddenCardBackSprite = add("ingame_img_hidden_back", kSqueezePosition, depth::kGlows);
    view.hiddenHandBackSprite = add("ingame_img_hand", kPalmPosition, depth::kSqueeze - 0.1f);
    view.hiddenCardCoverObj = add("card_back", kSqueezePosition, depth::kSqueeze + 0.05f).named("hiddenCardCover");
    view.hiddenFingerSprite = add("ingame_img_finger", kFingerPosition, depth::kSqueeze + 0.1f).pivoted(0.5f, 0);
    view.hiddenArrowSprite = add("ingame_img_arrow", kArrowPosition, depth::kSqueeze + 0.1f);
    view.hiddenCardOpenTextSprite = add("ingame_txt_squeeze", {6.5f, 3.78f}, depth::kSqueeze + 0.1f);

    view.hiddenCardLightPTC = space->add<Effect>().at(kSqueezePosition).atDepth(depth::kSqueeze - 0.05f);
    oscillate(view.hiddenCardLightPTC->add<Sprite>("frame_glow").sized(170, 248), Property::Opacity, 1, 0.45f, 0.9f);
    view.hiddenCardLightPTC->addParticles(effects::twinkle({220, 300}, 30));

    addMadeHandEffects(view, space);
    return view;
}

}  // namespace darov::table
