/*
 * Builds the pop-ups of the adult check and returns handles to their controls. buildAdultView
 * makes the form with its entries on the left and consents on the right, then the two digit
 * prompts and the message. No tap actions are attached here; AdultVerification does that with the
 * returned AdultView and reads the entries from it. DropDown changes only what is on display, so
 * the chosen code has to be stored by the caller.
 */
#include "startup/adult_view.h"

#include <fmt/core.h>

#include "platform/host/text.h"

namespace darov {
namespace {

constexpr float kFieldHeight = 52;
constexpr float kRowHeight = 46;

// The entries stand in the left half of the form and the consents in the right.
constexpr float kCaptionX = -500;
constexpr float kFieldX = -190;
constexpr float kFieldWidth = 340;
constexpr float kConsentsX = 264;

// The index of a consent is shared by AdultForm::consents, kMissingConsent and kTermsPages. Moving
// one entry here alone would pair a box with another consent's message and terms page.
constexpr std::array kConsents{"고유식별 정보 처리 동의", "통신사 이용약관 동의", "개인정보 수집/이용/취급위탁 동의",
                               "본인확인서비스 이용약관 동의"};

/// The place for the control of the form's next line.
class FormLines {
public:
    explicit FormLines(Ref<Node> form) : form_(std::move(form)) {}

    // Steps down before placing, so the first line stands at 178 and the sixth at -132, and the
    // order of calls is the order on screen. The depth falls along with it, from 6.78 to 3.68,
    // which keeps each line in front of those under it.
    Ref<Node> next(const char* caption) {
        y_ -= 62;
        form_->add<Label>(caption, style::ink(24, Align::Left, Font::Bold)).at(kCaptionX, y_);
        // An unfolded list covers the lines below it.
        return form_->add().at(kFieldX, y_).atDepth(5 + y_ / 100);
    }

private:
    Ref<Node> form_;
    // One step above the first line, since next() moves down before it places anything.
    float y_ = 240;
};

Ref<TextInput> addField(const Ref<Node>& line, const char* name, const char* placeholder, std::size_t limit) {
    const TextInputStyle style{.size = {kFieldWidth, kFieldHeight}, .placeholder = placeholder, .limit = limit};
    return line->add<TextInput>(style).named(name);
}

DropDown addDropDown(const Ref<Node>& line, const std::string& caption, const std::vector<std::string>& choices) {
    DropDown dropDown{.button = addButton(line, caption + " ▼", ButtonLook::Wood, {kFieldWidth, kFieldHeight + 4})};
    // Rows of 46 and a margin of 8 at either end: two choices give 108, six give 292.
    const float height = kRowHeight * static_cast<float>(choices.size()) + 16;
    // The pivot is the middle of the top edge, so a longer list grows downwards only. -28 is half
    // the button's height of 56, which makes the list begin at the button's lower edge.
    dropDown.list = line->add<Sprite>("input_box").sized(kFieldWidth, height).pivoted(0.5f, 1).at(0, -28);
    dropDown.list.blocking().hidden();
    // y is the middle of a row: -31 for the first, then -77 and so on. The sixth, at -261, ends at
    // -284 and leaves the margin of 8.
    for (float y = -8 - kRowHeight / 2; const std::string& choice : choices) {
        const auto row = dropDown.list->add<Button>("panel_paper_row").sized(kFieldWidth - 16, kRowHeight).at(0, y);
        row->addCaption(choice, style::ink(22));
        row->pressScale = 1.02f;
        dropDown.rows.push_back(row);
        y -= kRowHeight;
    }
    return dropDown;
}

void addEntries(AdultView& view, const Ref<Node>& form) {
    FormLines lines(form);
    view.name_input = addField(lines.next("이름"), "name_input", "홍길동", 20);
    view.birthday_input = addField(lines.next("생년월일"), "birthday_input", "8자리 (예: 19900131)", 8);
    // chooseCarrier turns the row into the code that is sent, SKT into 1 and 알뜰폰 SKT into 4, so a
    // new order here would name another carrier. The button starts with the field's name because
    // nothing is chosen yet.
    view.carrier =
        addDropDown(lines.next("통신사"), "통신사", {"SKT", "KT", "LGU+", "알뜰폰 SKT", "알뜰폰 KT", "알뜰폰 LGU+"});
    view.phone_number_input = addField(lines.next("휴대폰번호"), "phone_number_input", "- 없이 숫자만", 11);
    // The button starts with the first choice, in step with the default foreigner_value of 1.
    view.nationality = addDropDown(lines.next("국적"), "내국인", {"내국인", "외국인"});

    const auto sex = lines.next("성별");
    view.man = addRadioButton(sex, "남자").at(-146, 0);
    view.woman = addRadioButton(sex, "여자").at(24, 0);
    Toggle::group({view.man, view.woman});
    // Matches the default sexvalue of 1. The tap actions are bound only after the view is built,
    // so the two defaults have to be kept equal by hand.
    view.man->setOn(true);
}

void addConsents(AdultView& view, const Ref<Node>& form) {
    const auto box = form->add<Sprite>("panel_paper_inset").sized(492, 362).at(kConsentsX, 23);
    box->add<Label>("아래 약관에 모두 동의해 주세요.", style::ink(24, Align::Center, Font::Bold)).at(0, 144);
    box->add<Sprite>("divider").sized(440, 6).at(0, 114);
    for (std::size_t index = 0; index < kConsents.size(); ++index) {
        // The four rows stand at 72, 4, -64 and -132.
        const float y = 72 - 68 * static_cast<float>(index);
        view.consents[index] =
            addCheckBox(box, kConsents[index], style::ink(21)).named(fmt::format("Check_{}", index + 1)).at(-206, y);
        view.termsButtons[index] = addButton(box, "보기", ButtonLook::Wood, {84, 46}).at(188, y);
    }
}

CodePrompt addCodePrompt(const Ref<PopUpLayer>& popUps, const char* title, const char* inputName, float height) {
    const auto panel = popUps->add<PopUp>(PopUpStyle{.title = title, .size = {600, height}});
    const auto body = panel->body();
    // Everything is placed from the lower edge, so the distances hold for any height. A height of
    // 400 puts the button at -132, the hint at -60 and the input at 6; 380 moves them all up by
    // 10.
    const float bottom = -height / 2;
    const TextInputStyle input{
        .size = {300, 56}, .placeholder = "숫자 6자리", .limit = 6, .textSize = 28, .align = Align::Center};
    return {.panel = panel,
            .input = body->add<TextInput>(input).named(inputName).at(0, bottom + 206),
            .hint = body->add<Label>("", style::ink(21)).at(0, bottom + 140),
            .confirm = addButton(body, "확인").at(0, bottom + 68)};
}

void addSecurityNumber(AdultView& view, const Ref<PopUpLayer>& popUps) {
    view.security = addCodePrompt(popUps, "보안숫자 입력", "SecurityNumber_Input", 400);
    // The hint stays empty here because RequestAdultPass writes it at each opening. The one for
    // the text message never changes and is set once.
    view.security.hint.named("explan_Label").tinted(palette::kRedInk);
    const auto body = view.security.panel->body();
    const auto plate = body->add<Sprite>("panel_dark_row").sized(300, 84).at(0, 92);
    view.random_num_label = plate->add<Label>("", style::amount(52)).named("random_num_label");
    view.otherDigits = addButton(body, "바꾸기", ButtonLook::Wood, {96, 52}).at(208, 92);
}

void addSmsPrompt(AdultView& view, const Ref<PopUpLayer>& popUps) {
    view.sms = addCodePrompt(popUps, "인증번호 입력", "SmsNumberInput", 380);
    view.sms.panel->body()->add<Sprite>("icon_mail").sized(84, 84).at(0, 96);
    view.sms.hint->setText("문자로 받은 인증번호를 입력해 주세요.");
}

}  // namespace

void DropDown::setOpen(bool open) const {
    list->show(open);
    const Ref<Label> caption = button->caption();
    // Only the arrow is replaced, whatever the words before it. On a list already in the wanted
    // state there is nothing to replace, so closeLists may fold both without asking.
    caption->setText(replaceAll(caption->text(), open ? "▼" : "▲", open ? "▲" : "▼"));
}

void DropDown::choose(std::size_t row) const {
    // Writes the whole caption anew, with the arrow of a folded list, so setOpen(false) is not
    // needed as well. at() throws for a row that does not exist.
    button->caption()->setText(rows.at(row)->caption()->text() + " ▼");
    list->hide();
}

AdultView buildAdultView(const Ref<PopUpLayer>& popUps) {
    AdultView view;
    view.AdultPopUp = popUps->add<PopUp>(PopUpStyle{.title = "성인인증", .size = {1120, 600}}).at(0, -10);
    const auto form = view.AdultPopUp->body();
    form->add<Label>("이 게임은 19세 이상만 이용할 수 있습니다. 본인 명의의 휴대폰으로 인증해 주세요.", style::ink(22))
        .at(0, 234);
    addEntries(view, form);
    addConsents(view, form);
    view.support = addButton(form, "문의하기", ButtonLook::Wood).at(-112, -222);
    view.confirm = addButton(form, "인증 요청").at(112, -222);

    addSecurityNumber(view, popUps);
    addSmsPrompt(view, popUps);
    view.message = popUps->add<MessagePopUp>();
    return view;
}

}  // namespace darov
