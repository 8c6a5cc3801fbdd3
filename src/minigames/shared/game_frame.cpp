/*
 * Builds the bar, the hint strip and the rules pop-up that mini-games share, and wraps the small
 * actions that go with them. The chip counter is a copy of the user's balance, taken when the
 * frame is built and again at each showStarChips, so a game has to call that after a charge.
 */
#include "minigames/shared/game_frame.h"

#include "core/sound/sound.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "core/ui/top_bar.h"

namespace darov {

void GameFrame::showStarChips() const {
    starChip->label->setText(convertCount(User::Instance().coin));
}

GameFrame addGameFrame(const Ref<Node>& parent, std::string title) {
    constexpr float kHintHeight = 48;
    const TopBar top = addTopBar(parent, std::move(title), false);
    GameFrame frame{.bar = top.root, .back = top.back};
    frame.starChip = top.root->add<Counter>("icon_starchip", 250, true).at(325, 2).anchored(edge::kRight);
    frame.starChip->label.named("starChips");
    frame.howTo = addButton(top.root, "게임 방법", ButtonLook::Wood, {156, 54}).at(546, 2).anchored(edge::kRight);
    frame.showStarChips();

    const auto strip = parent->add<Sprite>("panel_bar_bottom")
                           .sized(kDesignSize.x, kHintHeight)
                           .atDepth(50)
                           .anchored(edge::kBottom)
                           .spanning(Span::Width);
    // The origin is the screen's centre, so this sets the strip on the bottom edge: at a design
    // height of 720, y is (48 - 720) / 2 = -336 and the strip covers -360 to -312.
    strip.at(0, (kHintHeight - kDesignSize.y) / 2);
    frame.hint = strip->add<Label>("", style::body(21)).named("hint").at(0, -3).sized(1200, 0);
    return frame;
}

Ref<PopUp> addHowToPopUp(const Ref<Node>& popUps, const std::vector<HowToStep>& steps) {
    constexpr Vec2 kRow{820, 78};
    constexpr float kPitch = 84;
    constexpr float kPictureSide = 56;
    // Four rows give 4 * 84 + 84 = 420. The first row then sits at 210 - 54 - 39 = 117 and the
    // last at -135, which leaves 36 below it.
    const float height = kPitch * static_cast<float>(steps.size()) + 84;
    const auto popUp = popUps->add<PopUp>(PopUpStyle{.title = "게임 방법", .size = {kRow.x + 72, height}});

    float y = height / 2 - 54 - kRow.y / 2;
    for (const HowToStep& step : steps) {
        const auto row = popUp->body()->add<Sprite>("panel_paper_row").sized(kRow).at(0, y);
        const auto picture = row->add<Sprite>(step.picture).at(-kRow.x / 2 + 48, 1);
        // Fits the longer side to 56, so a picture of 112 by 80 is halved. The 1 keeps a picture
        // without a size from dividing by zero.
        picture.scaled(kPictureSide / std::max({picture->size.x, picture->size.y, 1.f}));
        row->add<Label>(step.text, style::wrapped(style::ink(22, Align::Left)))
            .at(-kRow.x / 2 + 96, 1)
            .sized(kRow - Vec2{116, 12});
        y -= kPitch;
    }
    return popUp;
}

void openWithClick(const Ref<PopUp>& popUp) {
    playButtonSound();
    popUp->open();
}

void closeWithClick(const Ref<PopUp>& popUp) {
    playButtonSound();
    popUp->close();
}

void showNotEnoughStarChips(MessagePopUp& popUp) {
    popUp.show("스타칩 부족", "스타칩이 부족합니다.");
}

void goToStarChipShop() {
    // Set before the scene is loaded, so the shop can find its tab when it starts.
    Darov::Instance().whereGoShop = kShopStarChipTab;
    loadScene(SceneId::Shop);
}

}  // namespace darov
