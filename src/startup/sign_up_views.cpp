/*
 * Builds the pop-ups of a new player's sign-up: two scrolling columns of terms with a consent box
 * each, and the nickname prompt. The columns are built without text; setText() fills one, measures
 * it and returns it to the top. A fade over the foot of each column is updated then and on every
 * scroll movement, so it shows only while there is more to read.
 */
#include "startup/sign_up_views.h"

#include <fmt/core.h>

#include "core/text/name_rules.h"

namespace darov {
namespace {

constexpr Vec2 kColumnSize{500, 340};
constexpr Vec2 kColumnPadding{18, 12};

TermsColumn addColumn(const Ref<Node>& parent, float x, const std::string& title, const char* consentName) {
    const auto column = parent->add().at(x, 36);
    // Half the box, {250, 170}. Positions in the column are measured from its centre, so the
    // corners lie at plus and minus these values.
    const Vec2 corner = kColumnSize / 2.f;
    column->add<Label>(title, style::ink(26, Align::Left, Font::Heavy)).at(-corner.x + 6, corner.y + 26);
    column->add<Sprite>("panel_paper_inset").sized(kColumnSize);

    const auto scroll = column->add<ScrollView>(kColumnSize - Vec2{12}, Axis::Vertical);
    // The width is fixed at 500 - 36 - 10 = 454 and the text wraps within it. The pivot is the top
    // left corner, so longer text grows downwards from the first line.
    const auto text = scroll->content()
                          ->add<Label>("", style::wrapped(style::ink(19, Align::Left)))
                          .sized(kColumnSize.x - 2 * kColumnPadding.x - 10, 0)
                          .pivoted(0, 1)
                          .at(-corner.x + kColumnPadding.x, scroll->size.y / 2 - kColumnPadding.y);
    const auto consent = addCheckBox(column, title + "에 동의합니다.").at(-corner.x + 24, -corner.y - 32);
    constexpr float kFadeHeight = 44;
    // Centred at -170 + 6 + 22 = -142, so its lower edge stays 6 above that of the box.
    const auto fade = column->add<Sprite>("panel_paper_inset_fade")
                          .sized(kColumnSize.x - 12, kFadeHeight)
                          .at(0, -corner.y + 6 + kFadeHeight / 2)
                          .named("termsFade");
    const TermsColumn made{scroll, text, consent.named(consentName), fade};
    // The handles are captured by value because the local goes out of scope when this function
    // returns.
    scroll->onMove = [made] { made.showFade(); };
    return made;
}

}  // namespace

void TermsColumn::setText(std::string words) const {
    text->setText(std::move(words));
    // The height can be measured only once the words are set, and the scroll range must be known
    // before the fade is judged. The padding is counted twice, for top and bottom.
    scroll->setContentLength(text->bounds().size().y + 2 * kColumnPadding.y);
    scroll->scrollTo(0);
    // Called directly, so the fade is right even if the column was at the top already and did not
    // move.
    showFade();
}

void TermsColumn::showFade() const {
    // The last unit counts as the end, so a tiny remainder does not keep the fade visible: with a
    // range of 300 it goes at 299. Text that fits has a range of 0 and never shows it.
    fade->show(scroll->offset() < scroll->maxOffset() - 1);
}

TermsView buildTermsView(const Ref<PopUpLayer>& popUps) {
    const auto panel =
        popUps->add<PopUp>(PopUpStyle{.title = "약관 동의", .size = {1140, 620}, .closeButton = false}).at(0, -14);
    panel->backdrop()->color = palette::kBlack.withAlpha(0.88f);
    const auto body = panel->body();
    // The order is part of the contract: service terms first, privacy policy second. Centres 524
    // apart leave a gap of 24 between the boxes.
    return {.panel = panel,
            .columns = {addColumn(body, -262, "서비스 이용약관", "terms_left_toggle"),
                        addColumn(body, 262, "개인정보 처리방침", "terms_right_toggle")},
            .confirm = addButton(body, "확인", ButtonLook::Gold, {260, 64}).at(0, -240)};
}

NicknameView buildNicknameView(const Ref<PopUpLayer>& popUps) {
    NicknameView view;
    // Low enough to stay on the screen when it makes room for the keyboard.
    view.panel = popUps->add<PopUp>(PopUpStyle{.title = "닉네임 만들기", .size = {700, 244}, .closeButton = false});
    const auto body = view.panel->body();
    body->add<Label>("게임에서 사용할 닉네임을 정해 주세요.", style::ink(25)).at(0, 54);
    const TextInputStyle input{.size = {420, 60},
                               .placeholder = fmt::format("한글, 영어, 숫자 {}자 이내", kLongestNickname),
                               .limit = kLongestNickname,
                               .textSize = 27};
    view.NicknameInput = body->add<TextInput>(input).named("NicknameInput").at(-80, -8);
    view.confirm = addButton(body, "확인", ButtonLook::Gold, {150, 64}).at(217, -9);
    view.nickname_warning_label = body->add<Label>("", style::ink(22, Align::Left))
                                      .tinted(palette::kRedInk)
                                      .named("nickname_warning_label")
                                      .at(-282, -62);
    return view;
}

}  // namespace darov
