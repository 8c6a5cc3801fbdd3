#include "core/ui/wallet_bar.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "core/ui/theme.h"

namespace darov {

Counter::Counter(std::string_view icon, float width, bool plus) : Button("panel_pill") {
    constexpr float kIconSide = 50;
    pressScale = 1.03f;
    Button::resize({width, 44});
    add<Sprite>(icon).sized(kIconSide, kIconSide).at(-width / 2 + 16, 1);
    if (plus) add<Sprite>("button_plus").at(width / 2 - 22, 0);

    const float left = -width / 2 + 46;
    const float right = width / 2 - (plus ? 44 : 16);
    label = add<Label>("", TextStyle{.size = 22, .font = Font::Bold}).at((left + right) / 2, 0).sized(right - left, 0);
}

WalletBar::WalletBar() {
    float left = -kWidth / 2;
    const auto addCounter = [&](std::string_view icon, float width, bool plus, std::string labelName) {
        constexpr float kGap = 20;
        const auto counter = add<Counter>(icon, width, plus).at(left + width / 2, 0);
        counter->label.named(std::move(labelName));
        left += width + kGap;
        return counter;
    };
    gold = addCounter("icon_gold", 310, true, "walletGold").onTap({"TouchGold", [this] { goShop(Shortcut::Gold); }});
    cash = addCounter("icon_diamond", 180, true, "walletCash").onTap({"TouchCash", [this] { goShop(Shortcut::Cash); }});
    starChip = addCounter("icon_starchip", 185, true, "walletStarChip").onTap({"TouchStarChip", [this] {
                                                                                   goShop(Shortcut::StarChip);
                                                                               }});
    balance = addCounter("icon_vault", 115, false, "walletVault").onTap(BIND(TouchBalance));
    gold->label->color = palette::kGold;
    balance->label->setText("금고");
    refresh();
}

void WalletBar::refresh() const {
    const User& user = User::Instance();
    gold->label->setText(convertHangul(user.asset));
    cash->label->setText(convertCount(user.cash));
    starChip->label->setText(convertCount(user.coin));
}

void WalletBar::goShop(Shortcut shortcut) const {
    if (!allows(shortcut)) return;
    // The shop numbers its tabs from 1 in the order of the counters.
    Darov::Instance().whereGoShop = static_cast<int>(shortcut) + 1;
    loadScene(SceneId::Shop);
}

void WalletBar::TouchBalance() const {
    if (!allows(Shortcut::Balance)) return;
    Darov::Instance().goBank = true;
    send(MakeCode::RequestMissionAndAchieve());
}

}  // namespace darov
