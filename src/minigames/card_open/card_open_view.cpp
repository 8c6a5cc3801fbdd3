/*
 * Builds the static scene of the card game: the mat with its shade, cards and touch lights on the
 * left, the reward board and start button in a column on the right, and the result windows over
 * the mat. buildCardOpen fills one CardOpenView and hands it back; the helpers add nodes to the
 * content and store in the view those that change during play.
 */
#include "minigames/card_open/card_open_view.h"

#include <fmt/core.h>

#include "core/ui/effects.h"

namespace darov::cardopen {
namespace {

constexpr float kColumnX = 387;
constexpr Vec2 kStartSize{440, 82};
constexpr float kStartY = -260;

void addMat(const Ref<Node>& content, CardOpenView& view) {
    content->add<Sprite>("cardopen_mat").at(kMatCentre.x, -16);
    view.DardScreen = addShade(*content, palette::kBlack.withAlpha(0.55f)).faded(0);
    view.DardScreen->add<Sprite>("fx_glow").sized(1150, 900).at(kMatCentre).tinted(rgb(0x9ce8a0, 0.3f)).glowing();

    view.CardTouchEffect_Good_Card_1.light = effects::addRays(content, 560).tinted(palette::kGold).hidden();
    // The cards' parent stays at the content's origin. The touch lights are children of the
    // content itself and use the same slotPosition, so moving this parent would part them from the
    // cards.
    view.cards = addCards(content->add());
    view.CardTouchEffect_Good_Card_1.sparks = content->add<Particles>(effects::starBurst(40, 620));
    for (TouchEffect& effect : view.CardTouchEffect_Normal_Card) {
        effect.light = content->add<Sprite>("frame_glow").sized(kCardSize + 22.f).hidden();
        oscillate(effect.light, Property::Opacity, 1, 0.55f, 0.8f);
        effect.sparks = content->add<Particles>(effects::starBurst(14, 380));
    }

    // A solid plate of its own over the mat's frame line, which would otherwise run through the words.
    view.Select_Touch_BG = content->add<Sprite>("panel_dark").sized(440, 54).at(kMatCentre.x, 214).hidden();
    view.Select_Touch_Label =
        view.Select_Touch_BG->add<Label>("카드 두 장을 선택하세요!", style::strong(27)).named("Select_Touch_Label");
}

void addStartButton(const Ref<Node>& content, CardOpenView& view) {
    // What stays in the button's place during a round.
    const auto socket = content->add<Sprite>("panel_dark_inset").sized(kStartSize - 10.f).at(kColumnX, kStartY);
    socket->add<Label>("게임 진행 중", style::strong(26, palette::kMuted));

    view.Start_Btn = addButton(content, "게임 시작", ButtonLook::Gold, kStartSize).at(kColumnX, kStartY);
    // The caption moves left to make room for the price, whose pill covers x from 44 to 180 on a
    // button that ends at 220.
    view.Start_Btn->caption()->position.x = -78;
    const auto price = view.Start_Btn->add<Sprite>("panel_pill").sized(136, 44).at(112, 2);
    price->add<Sprite>("icon_starchip").sized(50, 50).at(-54, 0);
    price->add<Label>(fmt::format("{}개", kPrice), style::amount(26)).at(14, 0);

    // A child of the button, so it disappears with it, yet it can be hidden alone while the button
    // is still there.
    view.start_button_particle = view.Start_Btn->add<Sprite>("frame_glow").sized(kStartSize + 16.f).glowing();
    oscillate(view.start_button_particle, Property::Opacity, 0.25f, 1, 1.4f);
    view.start_button_particle->add<Particles>(effects::twinkle(kStartSize))->play();
}

}  // namespace

// Slot 5, for example, puts both at (-318, -135). The light remains until someone hides it.
void TouchEffect::showAt(std::size_t slot) const {
    light.at(slotPosition(slot))->show();
    sparks.at(slotPosition(slot))->play();
}

CardOpenView buildCardOpen(const Ref<Node>& content, const Ref<Node>& popUps) {
    CardOpenView view;
    view.frame = addGameFrame(content, "패 열기");
    // The board is all the explanation this game needs.
    view.frame.howTo->destroy();
    // Moves the star chip counter after the how-to button is gone; howTo must not be used from
    // here on.
    view.frame.starChip->position.x = 497;

    addMat(content, view);
    view.board = content->add<RewardBoard>().at(kColumnX, 26);
    addStartButton(content, view);
    // The index is cast straight to Outcome, so the array needs one place for each enumerator, in
    // the order of the enum.
    for (std::size_t index = 0; index < view.windows.size(); ++index)
        view.windows[index] = content->add<ResultWindow>(static_cast<Outcome>(index)).at(kMatCentre);
    view.OneButtonPopUp = popUps->add<MessagePopUp>();
    return view;
}

}  // namespace darov::cardopen
