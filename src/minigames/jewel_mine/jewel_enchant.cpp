/*
 * Leads from the choice of a method through the request to the overlay with the result.
 * Okay_Enchant_Btn notes the grade and sends the method; ShowLevelUpPopUp later plays the
 * hammering on the noted grade and reveals the grade that User holds by then. touchLevelUp lets
 * one request out at a time, and isBackBackTouchPossible keeps the overlay open until the result
 * is visible.
 */
#include "minigames/jewel_mine/jewel_enchant.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/user.h"
#include "minigames/shared/game_frame.h"

namespace darov {
namespace {

struct MethodTexts {
    const char* action;
    const char* name;
    const char* hint;
};

// In the order of EnchantMethod, since indexOf picks the row.
constexpr std::array<MethodTexts, 3> kMethodTexts{{
    {"Touch_Normal_Enchant_Btn", "일반강화", "보석 강화 실패 시 보석이 깨집니다."},
    {"Touch_Special_Enchant_Btn", "특별강화", "일반강화보다 강화 확률이 증가합니다."},
    {"Touch_Defence_Enchant_Btn", "방어강화", "강화가 실패해도 보석이 깨지지 않습니다."},
}};

struct OutcomeLook {
    const char* state;
    const char* sound;
};

// In the order of Outcome, whose value is the index.
constexpr std::array<OutcomeLook, 3> kOutcomeLooks{
    {{"success", "jewel_success"}, {"kept", "jewel_kept"}, {"broken", "jewel_broken"}}};

// The enum starts at 1 for the request, so Normal gives 0 and Defence gives 2.
std::size_t indexOf(EnchantMethod method) {
    return static_cast<std::size_t>(method) - 1;
}

// Takes the grade reached, not the one sent; a grade without a colour gets no light.
std::optional<Color> successLight(int grade) {
    switch (grade) {
        case 2:
        case 3:
        case 5: return palette::kGold;
        case 4: return rgb(0x50abff);
        case 6: return palette::kWhite;
        default: return std::nullopt;
    }
}

}  // namespace

JewelEnchant::JewelEnchant(const Ref<Node>& popUps, Ref<MessagePopUp> message, std::function<void()> redraw)
    : view_(buildEnchant(popUps)), message_(std::move(message)), redraw_(std::move(redraw)) {
    for (const EnchantMethod method : kEnchantMethods) {
        const std::size_t index = indexOf(method);
        view_.methods[index].button.onTap({kMethodTexts[index].action, [=, this] { selectMethod(method); }});
    }
    view_.ok.onTap(BIND(Okay_Enchant_Btn));
    view_.cancel.onTap(BIND(CloseEnchant_PopUp));
    view_.popUp->onClose(BIND(CloseEnchant_PopUp));
    view_.overlay.onTap(BIND(CloseLevelUpPopUp));
}

void JewelEnchant::ShowEnchant_PopUp() {
    for (const EnchantMethod method : kEnchantMethods) {
        const auto cost = enchantCost(User::Instance().Current_Jewel, method);
        if (cost) view_.methods[indexOf(method)].cost->setText(std::to_string(*cost));
    }
    selectMethod(EnchantMethod::Normal);
    openWithClick(view_.popUp);
}

void JewelEnchant::selectMethod(EnchantMethod method) {
    method_ = method;
    for (const EnchantMethod each : kEnchantMethods) view_.methods[indexOf(each)].marker->show(each == method);

    const int grade = User::Instance().Current_Jewel;
    const auto cost = enchantCost(grade, method);
    const MethodTexts& texts = kMethodTexts[indexOf(method)];
    // An emerald with the special method asks about 15 star chips; without a cost the number is
    // left out.
    view_.question->setText(
        fmt::format("[003dc9]스타칩 {}[-][1e1c18]를 사용하여\n{} [-][003dc9]{}[-][1e1c18]하시겠습니까?",
                    cost ? fmt::format("{}개", *cost) : "", getJewelNameLong(grade), texts.name));
    view_.hint->setText(texts.hint);
}

// False when there is no cost at all, as for the best grade. An emerald with the normal method
// needs 10 chips, and exactly 10 will do.
bool JewelEnchant::isPossibleLevelUp() const {
    const auto cost = enchantCost(User::Instance().Current_Jewel, method_);
    return cost && User::Instance().coin >= *cost;
}

void JewelEnchant::Okay_Enchant_Btn() {
    // The first touch takes the flag, so a second one ends here. If chips are short, closeAtOnce
    // gives it back.
    if (!std::exchange(touchLevelUp, false)) return;
    if (!isPossibleLevelUp()) {
        closeAtOnce();
        return showNotEnoughStarChips(*message_);
    }
    // Noted before sending, because User may hold another grade when the outcome is played.
    Temp_CurrentJewel = User::Instance().Current_Jewel;
    send(MakeCode::RequestLevelUpJewel(std::to_string(static_cast<int>(method_))));
}

void JewelEnchant::CloseEnchant_PopUp() {
    closeWithClick(view_.popUp);
    touchLevelUp = true;
}

void JewelEnchant::closeAtOnce() {
    CloseEnchant_PopUp();
    view_.popUp->setIn(false);
}

void JewelEnchant::ShowLevelUpPopUp(Outcome outcome) {
    closeAtOnce();
    isBackBackTouchPossible = false;
    view_.resultBackground->hide();
    // Centred again, since a broken jewel was left at y -80, and made opaque at once in case a
    // fade was cut short.
    view_.jewel.at(0, 0)->setSprite(jewelPicture(Temp_CurrentJewel));
    view_.jewel->fadeTo(1, 0);
    view_.overlay->show();
    restart("playOutcome", playOutcome(outcome));
}

Sequence JewelEnchant::playOutcome(Outcome outcome) {
    const OutcomeLook& look = kOutcomeLooks[static_cast<std::size_t>(outcome)];
    view_.forge->play(look.state);
    audio_.play(look.sound);
    // The jewel starts to fade at 1.8 seconds, the result appears at 2.6 and the mine is redrawn
    // at 3.1.
    co_await wait(1.8);
    view_.jewel->fadeTo(0, 0.5f);
    co_await wait(0.8);
    view_.jewel->fadeTo(1, 0.1f);
    showResult(outcome);
    co_await wait(0.5);
    redraw_();
}

void JewelEnchant::showResult(Outcome outcome) {
    const int grade = User::Instance().Current_Jewel;
    // The broken picture needs the noted grade; the other outcomes show what User holds now.
    if (outcome == Outcome::Broken)
        view_.jewel.at(0, -80)->setSprite(brokenJewelPicture(Temp_CurrentJewel));
    else
        view_.jewel->setSprite(jewelPicture(grade));

    const bool success = outcome == Outcome::Success;
    const auto light = success ? successLight(grade) : std::nullopt;
    view_.light.tinted(light.value_or(Color{}))->show(light.has_value());
    view_.resultText.tinted(success ? palette::kGold : rgb(0xcbc3ae))->setText(success ? "강 화 성 공" : "강 화 실 패");
    view_.shield->show(outcome == Outcome::Kept);
    view_.resultBackground->show();
    isBackBackTouchPossible = true;
}

void JewelEnchant::CloseLevelUpPopUp() {
    if (!isBackBackTouchPossible) return;
    view_.overlay->hide();
    // A quick touch must not uncover the jewel as it was.
    if (!running("playOutcome")) return;
    // The sequence has not reached its own redraw yet, so it is stopped and the redraw is done
    // here, once.
    stop("playOutcome");
    redraw_();
}

}  // namespace darov
