/*
 * Builds the three greeting pop-ups and returns handles to them without opening any. The two
 * illustrated messages share one helper, while the welcome for a returning player is laid out by
 * hand. Closing and the OK buttons are left for the caller to wire.
 */
#include "lobby/greetings_view.h"

#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

/// A message with a picture to the left of its text.
Ref<MessagePopUp> addIllustrated(const Ref<PopUpLayer>& popUps, MessageStyle look, std::string_view picture,
                                 std::string title, std::string text) {
    constexpr float kTextX = 84;
    // Size and footnote are overwritten, so the caller's look matters only for the rest, such as
    // the button captions.
    look.size = {740, 390};
    look.footnote = true;
    const auto popUp = popUps->add<MessagePopUp>(look);
    popUp->setTitle(std::move(title));
    popUp->body()->add<Sprite>(picture).at(-236, 34);
    popUp->text->setText(std::move(text));
    popUp->text.at(kTextX, 66).sized(470, 120);
    popUp->footnote.at(kTextX, -30).sized(470, 0);
    return popUp;
}

}  // namespace

GreetingsView buildGreetings(const Ref<PopUpLayer>& popUps) {
    GreetingsView view;
    view.freeCharge = addIllustrated(popUps, {}, "main_img_freecharge", "무료 충전",
                                     "금을 무료로 충전해 드렸습니다.\n보유 금액에 맞는 채널에서\n다시 도전해 보세요.");
    view.existBalance = addIllustrated(popUps, {.ok = "금고로 가기", .cancel = "닫기"}, "main_img_vault", "금고 잔액",
                                       "보유 금액이 부족합니다.\n금고에 맡겨 둔 금을 찾으시겠습니까?");

    view.comeBack = popUps->add<PopUp>(PopUpStyle{.title = "복귀 환영", .size = {680, 520}, .closeButton = false});
    const auto body = view.comeBack->body();
    const auto gift = body->add().at(0, 92);
    effects::addRays(gift, 300).tinted(palette::kGold);
    // Only the picture swings; the rays hang on the parent node and do not turn with it.
    oscillate(gift->add<Sprite>("main_img_comeback"), Property::Turn, -3, 3, 2);
    body->add<Label>("다시 만나 반갑습니다!", style::ink(34, Align::Center, Font::Heavy)).at(0, -62);
    body->add<Label>("복귀 선물을 [d80000]수신함[-]에 넣어 드렸습니다.", style::ink(25)).at(0, -112);
    view.comeBackOk = addButton(body, "확인").at(0, -192);
    // The particles are created now but play only once the pop-up has moved in.
    view.comeBack->onMovedIn = [confetti = body->add<Particles>(effects::confetti()).atDepth(20)] { confetti->play(); };
    return view;
}

}  // namespace darov
