/*
 * Lays a black ground on the stage, puts the age warning's picture and text over it at zero
 * opacity, and adds a message pop-up to the separate pop-up layer.
 */
#include "startup/sign_in_view.h"

namespace darov {

SignInView buildSignInView(const Ref<Node>& stage, const Ref<PopUpLayer>& popUps) {
    constexpr const char* kWarning =
        "이 게임은 [ffc028]19세 미만의 청소년[-]이 이용할 수 없습니다.\n게임머니는 현금으로 바꾸거나 사고팔 수 "
        "없습니다.";
    // Added before the warning so that it lies behind it.
    stage->add<Fill>(palette::kBlack).spanning(Span::Both);
    return {.warning_sprite = stage->add<Sprite>("warning_sprite").at(0, 70).faded(0),
            .warning_label = stage->add<Label>(kWarning, style::body(30)).at(0, -130).faded(0),
            .OneButtonPopUp = popUps->add<MessagePopUp>()};
}

}  // namespace darov
