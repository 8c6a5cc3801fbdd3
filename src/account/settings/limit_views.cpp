/*
 * Builds the pop-ups in which players limit their own purchases, losses or access, and returns the
 * controls for the caller to bind. Texts that state a rule are made from the constants in
 * limit_rules, so what is shown follows what is accepted. No input is checked and nothing is sent
 * here.
 */
#include "account/settings/limit_views.h"

#include <fmt/core.h>

namespace darov::settings {
namespace {

// Makes one radio button per choice, in the order of the choices. The index from choiceOf()
// therefore also finds the button in the returned row, and names must be given in the same order.
ChoiceRow addChoiceRow(const Ref<Node>& body, std::string title, float y, const LossChoices& choices,
                       std::string (*caption)(std::int64_t), const std::array<const char*, kLossChoiceCount>& names) {
    // Uneven on purpose of layout: captions differ in length, and the last column stands further
    // off.
    constexpr std::array<float, kLossChoiceCount> kColumns{-406, -232, -58, 112, 320};
    const auto tray = body->add<Sprite>("panel_paper_inset").sized(900, 76).at(0, y);
    tray->add<Label>(std::move(title), style::ink(25, Align::Left, Font::Bold)).at(-446, 62);
    ChoiceRow row;
    for (int index = 0; index < kLossChoiceCount; ++index) {
        // The caption function turns the stored value into words, so 0 reads as no limit.
        row.push_back(
            addRadioButton(tray, caption(choices[index]), style::ink(23)).named(names[index]).at(kColumns[index], 1));
    }
    // Each row is a group of its own, so an amount and a number of hours can be chosen side by
    // side.
    Toggle::group(row);
    return row;
}

}  // namespace

PurchaseLimitView buildPurchaseLimitView(const Ref<Node>& popUps) {
    const auto popUp = popUps->add<PopUp>(PopUpStyle{.title = "구매한도 재설정", .size = {680, 380}});
    const auto body = popUp->body();
    body->add<Label>("한 달 구매한도를 입력해 주세요.", style::ink(26)).at(0, 104);
    // The maximum comes from the constant that purchaseLimitIn() caps at.
    body->add<Label>(fmt::format("*최대 {}, 하루 1회만 변경할 수 있습니다.", wonText(kHighestPurchaseLimit)),
                     style::ink(21))
        .tinted(palette::kRedInk)
        .at(0, -36);
    const TextInputStyle input{.size = {440, 68}, .placeholder = "금액 입력", .textSize = 30, .align = Align::Center};
    return {.popUp = popUp,
            .input = body->add<AmountInput>(input).named("purchaseLimitInput").at(0, 32),
            .ok = addButton(body, "확인").at(0, -118)};
}

LossLimitView buildLossLimitView(const Ref<Node>& popUps) {
    const auto popUp = popUps->add<PopUp>(PopUpStyle{.title = "일일 손실한도 재설정", .size = {990, 530}}).at(0, -10);
    const auto body = popUp->body();
    body->add<Label>("*하루 1회만 변경할 수 있고, 0시 이후에 적용됩니다. 무제한이나 없음을 고르면 한도가 해제됩니다.",
                     style::ink(21))
        .tinted(palette::kRedInk)
        .at(0, -110);
    // The two rows are independent lists of five; position 0 of each is what an unknown stored
    // value falls back to.
    return {.popUp = popUp,
            .amounts = addChoiceRow(body, "손실 한도", 120, kLossAmounts, lossAmountText,
                                    {"300", "700", "1100", "1500", "UnLimit"}),
            .hours = addChoiceRow(body, "제한 시간", -24, kLossHours, lossHoursText,
                                  {"6_Time", "12_Time", "18_Time", "24_Time", "UnLimit"}),
            .ok = addButton(body, "확인").at(0, -190)};
}

SelfExclusionView buildSelfExclusionView(const Ref<Node>& popUps) {
    // Built from the pledge that exclusionDays() compares with, so the example without its colour
    // markup is itself a sentence that passes, for 30 days.
    const std::string example = fmt::format("[003dc9]30{}[-]", kExclusionPledge);

    SelfExclusionView view;
    view.popUp = popUps->add<PopUp>(PopUpStyle{.title = "자가 이용 제한", .size = {760, 480}});
    const auto body = view.popUp->body();
    body->add<Label>("제한할 기간(1~365일)을 넣어 아래 문장을 입력해 주세요.", style::ink(25)).at(0, 154);
    body->add<Sprite>("panel_paper_inset").sized(560, 60).at(0, 88);
    body->add<Label>("예) " + example, style::ink(27, Align::Center, Font::Bold)).at(0, 89);
    const TextInputStyle input{.size = {560, 64}, .placeholder = "문장 입력", .textSize = 27, .align = Align::Center};
    // A plain text input, since a whole sentence is typed here and not an amount.
    view.input = body->add<TextInput>(input).named("selfLimitInput").at(0, 8);
    body->add<Label>("*제한 기간에는 접속할 수 없으며, 도중에 해제할 수 없습니다.", style::ink(22))
        .tinted(palette::kRedInk)
        .at(0, -70);
    view.ok = addButton(body, "신청", ButtonLook::Red).at(0, -166);

    view.wrongSentence = popUps->add<MessagePopUp>();
    view.wrongSentence->setTitle("입력 오류");
    // Repeats the three things that get a sentence refused: wording, the closing full stop and a
    // number outside 1 to 365.
    view.wrongSentence->text->setText("문장을 마침표까지 정확히 입력해 주세요.\n기간은 1일부터 365일까지입니다.\n예) " +
                                      example);
    // Its question is left unset, as the number of days is not known until a sentence has been
    // typed.
    view.confirmation = popUps->add<MessagePopUp>(MessageStyle{.cancel = "취소"});

    // Made without a close button and given no other, so the player is offered no way back to the
    // game from it.
    view.farewell = popUps->add<PopUp>(PopUpStyle{.title = "자가 이용 제한", .size = {620, 220}, .closeButton = false});
    view.farewell->body()->add<Label>("이용 제한이 설정되었습니다.\n게임을 종료합니다.", style::ink(26)).at(0, -8);
    return view;
}

}  // namespace darov::settings
