/*
 * Builds the password prompt and the room creation form as node trees, and returns handles to the
 * parts the caller will fill, read or listen to. Small helpers lay out the form: one places a
 * caption and returns a node at the field's centre, the others hang a pair of choices on that
 * node. No handler is attached and no input is judged here; only the length limits from the room
 * rules are applied to the fields.
 */
#include "startup/rooms/room_pop_ups_view.h"

#include "startup/rooms/room_rules.h"

namespace darov {
namespace {

// With its centre at 70, a field 480 wide runs from -170 to 310. Captions start at -310, so the
// form is symmetrical and a caption has 140 units before it meets its field.
constexpr Vec2 kFieldSize{480, 56};
constexpr float kFieldX = 70;

/// One line of the form; its origin is the centre of the field.
Ref<Node> addLine(const Ref<Node>& form, std::string caption, float y) {
    form->add<Label>(std::move(caption), style::ink(26, Align::Left, Font::Bold)).at(-310, y);
    // The returned node is empty, so whatever is added to it is placed relative to the field and
    // not to the form.
    return form->add().at(kFieldX, y);
}

/// `side` is -1 for the left of the pair and 1 for the right.
Ref<Toggle> addChoice(const Ref<Node>& line, float side, std::string_view icon, std::string caption) {
    // On a form line the two choices land at 70 - 124 = -54 and 70 + 124 = 194.
    const auto choice = line->add<Toggle>("choice_option_on", "choice_option_off").at(side * 124, 0);
    choice->pressScale = 1.03f;
    choice->add<Sprite>(icon).at(-20, 2);
    choice->add<Label>(std::move(caption), style::ink(26, Align::Center, Font::Heavy)).at(62, 2);
    return choice;
}

void makePair(const Ref<Toggle>& first, const Ref<Toggle>& second) {
    // Grouping comes first, then one member is turned on, so the form opens with a choice already
    // made in each pair.
    Toggle::group({first, second});
    first->setOn(true);
}

}  // namespace

PasswordView buildPasswordPopUp(const Ref<PopUpLayer>& popUps) {
    PasswordView view;
    // Low enough to stay on the screen when it makes way for the keyboard.
    view.passWordPopUp = popUps->add<PopUp>(PopUpStyle{.title = "비공개방", .size = {700, 240}}).named("passWordPopUp");
    const auto body = view.passWordPopUp->body();
    body->add<Sprite>("icon_lock").at(-268, 14);
    const TextInputStyle field{
        .size = {340, 60}, .placeholder = "비밀번호", .limit = kLongestRoomPassword, .secret = true};
    // The creation form uses the same length limit, so a password that fits there can also be
    // typed here.
    view.passWord_Input = body->add<TextInput>(field).named("passWord_Input").at(-52, 12);
    view.confirm = addButton(body, "입장", ButtonLook::Gold, {160, 64}).at(214, 11);
    view.passWord_Explan_Label = body->add<Label>("", style::ink(22)).named("passWord_Explan_Label").at(0, -56);
    return view;
}

MakeRoomView buildMakeRoomPanel(const Ref<PopUpLayer>& popUps) {
    MakeRoomView view;
    view.makeRoomPanel = popUps->add<PopUp>(PopUpStyle{.title = "방 만들기", .size = {740, 550}});
    const auto form = view.makeRoomPanel.named("makeRoomPanel").at(0, -10)->body();

    const TextInputStyle name{.size = kFieldSize, .placeholder = "한글, 영어, 숫자", .limit = kLongestRoomName};
    view.roomname_Input = addLine(form, "방 이름", 180)->add<TextInput>(name).named("roomname_Input");
    const TextInputStyle password{.size = kFieldSize,
                                  .placeholder = "숫자만 입력 (비워 두면 공개방)",
                                  .limit = kLongestRoomPassword,
                                  .secret = true};
    // An empty field is a valid answer and means an open room; checkCreation() lets it pass.
    view.password_Input = addLine(form, "비밀번호", 108)->add<TextInput>(password).named("password_Input");

    const auto game = addLine(form, "게임", 16);
    view.Card_2_Toggle = addChoice(game, -1, "main_icon_2card", "2장").named("Card_2_Toggle");
    view.Card_3_Toggle = addChoice(game, 1, "main_icon_3card", "3장").named("Card_3_Toggle");
    // The first argument is the default: two cards here, gold for the stake below.
    makePair(view.Card_2_Toggle, view.Card_3_Toggle);

    const auto stake = addLine(form, "시드", -84);
    view.Gold_Toggle = addChoice(stake, -1, "icon_gold", "금").named("Gold_Toggle");
    view.StarChip_Toggle = addChoice(stake, 1, "icon_starchip", "스타칩").named("StarChip_Toggle");
    makePair(view.Gold_Toggle, view.StarChip_Toggle);

    view.confirm = addButton(form, "만들기", ButtonLook::Gold, {240, 68}).at(0, -198);
    return view;
}

}  // namespace darov
