/*
 * Builds the two cards of the vault page, the safe with its figures and the teller with its field,
 * along with the two message pop-ups. Depositing and withdrawing share one input field but have a
 * tab and a button panel each. Both panels lie in the same place, so showMode() has to be called
 * before the page is used, to leave just one of them visible.
 */
#include "account/my_room/vault_view.h"

#include "account/tab_strip.h"
#include "core/ui/effects.h"

namespace darov::my_room {
namespace {

constexpr float kHeight = TabStrip::kPageSize.y;
constexpr Vec2 kField{580, 84};

void buildSafe(VaultView& view, const Ref<Node>& card) {
    const auto safe = card->add().at(0, 66);
    effects::addRays(safe, 320);
    safe->add<Sprite>("myroom_img_vault");
    // Kept apart from the safe's picture so that it can be turned by itself.
    view.wheel = safe->add<Sprite>("myroom_img_vault_wheel").at(4, 12);
    safe->add<Particles>(effects::twinkle({340, 240}, 4))->play();
    // Depth 1 brings the coins in front of the safe and the lines of the card.
    view.coins = card->add<Particles>(effects::coins(0.3f)).atDepth(1);

    const auto addLine = [&](std::string title, float y) {
        const auto line = card->add<Sprite>("panel_dark_inset").sized(440, 54).at(0, y);
        line->add<Label>(std::move(title), style::body(22, Align::Left)).at(-202, 1);
        return line->add<Label>("", style::amount(28, Align::Right)).at(202, 1).sized(296, 0);
    };
    view.balance = addLine("금고 잔액", -114).named("vaultBalance");
    view.cap = addLine("입금 한도", -174).named("vaultCap").tinted(palette::kCream);
}

// The panel's place is the same for both modes, while tabX sets the tabs side by side. Tabs 286
// wide at -147 and 147 span -290 to 290, the width of the field, with a gap of 8.
VaultModeView addMode(const Ref<Node>& card, const std::string& verb, float tabX, ButtonLook look) {
    const auto panel = card->add().at(0, -150);
    return {.toggle = addTab(card, verb, {286, 64}).at(tabX, 168),
            .panel = panel,
            .typed = addButton(panel, verb + "하기", look, {282, 80}).at(149, 0),
            .maximum = addButton(panel, "최대 " + verb, ButtonLook::Wood, {282, 80}).at(-149, 0)};
}

void buildTeller(VaultView& view, const Ref<Node>& card) {
    view.deposit = addMode(card, "입금", -147, ButtonLook::Gold);
    view.withdraw = addMode(card, "출금", 147, ButtonLook::Green);
    // Grouping makes the two exclusive, which is why showMode() switches on one toggle and leaves
    // the other to the group.
    Toggle::group({view.deposit.toggle, view.withdraw.toggle});
    card->add<Fill>(palette::kGold, Vec2{kField.x, 3}).at(0, 136);

    view.deposit_or_withdaw_Label = card->add<Label>("", style::amount(28, Align::Left)).at(-286, 70);
    card->add<Label>("만금 단위로 입력합니다.", style::body(20, Align::Right)).tinted(palette::kMuted).at(286, 68);
    const TextInputStyle input{.size = kField, .textSize = 33, .align = Align::Center, .box = "myroom_img_field"};
    view.deposit_input = card->add<AmountInput>(input).named("deposit_input").at(0, -4);
    // Hints are children of the input, so they lie over it and move with it.
    const auto addHint = [&](std::string text, Color color) {
        return view.deposit_input->add<Label>(std::move(text), style::body(30)).tinted(color);
    };
    view.touch_text_Label = addHint("터치하여 금액을 입력하세요", palette::kFadedInk);
    view.touch_text_Label2 = addHint("", rgb(0xff7a66)).named("touch_text_Label2");
    // 20 larger than the field each way, 600 by 104, so the outline shows around its edge. It has
    // no picture until showMode() picks one.
    view.Blink_Sprite = view.deposit_input->add<Sprite>().named("Blink_Sprite").sized(kField + 20.f).hidden();
}

}  // namespace

// Changes appearance only; the typed text and the hints are left to the caller.
void VaultView::showMode(bool depositing) const {
    const Color color = depositing ? rgb(0xffc028) : rgb(0xc0ba29);
    (depositing ? deposit : withdraw).toggle->setOn(true);
    deposit.panel->show(depositing);
    withdraw.panel->show(!depositing);
    deposit_or_withdaw_Label.tinted(color)->setText(depositing ? "입금 금액" : "출금 금액");
    deposit_input->setInk(color);
    // Hidden along with the change of picture, so a blink cut short leaves no outline behind.
    Blink_Sprite.hidden()->setSprite(depositing ? "myroom_img_stroke_y" : "myroom_img_stroke_g");
}

VaultView buildVaultView(const Ref<Node>& page, const Ref<Node>& popUps) {
    VaultView view;
    // The teller spans -74 to 590 and the safe -590 to -86, which leaves 12 between them.
    buildTeller(view, page->add<Sprite>("panel_dark_inset").sized(664, kHeight).at(258, 0));
    buildSafe(view, page->add<Sprite>("panel_mat").sized(504, kHeight + 2).at(-338, -1));
    // Attached to the pop-up layer and not to the page, so that they are not tied to the tab's own
    // nodes.
    view.question = popUps->add<MessagePopUp>(MessageStyle{.ok = "네", .cancel = "아니오"});
    view.message = popUps->add<MessagePopUp>();
    return view;
}

}  // namespace darov::my_room
