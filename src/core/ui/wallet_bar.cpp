/*
 * Shows the player's amounts as tappable pills and shares one row's width among them.
 * WalletBar::resize gives each Counter a width from the widest text it may have to hold, and
 * Counter::resize turns that width into room for its label. On each advance the current texts are
 * measured against that room, and one figure size is set for the whole row. refresh copies the
 * amounts from User; a tap first passes beforeShortcut, then leaves its target in Darov and loads
 * the shop or sends a request.
 */
#include "core/ui/wallet_bar.h"

#include <limits>
#include <numeric>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "core/ui/theme.h"

namespace darov {
namespace {

constexpr float kHeight = 44;
constexpr float kGap = 12;
constexpr float kIconSide = 46;
constexpr float kTextLeft = 42;
constexpr Font kFigureFont = Font::Bold;

}  // namespace

Counter::Counter(std::string_view icon, float width, bool plus) : Button("panel_pill") {
    pressScale = 1.03f;
    icon_ = add<Sprite>(icon).sized(kIconSide, kIconSide);
    if (plus) plus_ = add<Sprite>("button_plus");
    label = add<Label>("", TextStyle{.size = WalletBar::kLargestFigure, .font = kFigureFont});
    // The size comes last: resize places the picture, the plus and the label, so they must exist
    // by then.
    resize({width, kHeight});
}

float Counter::chrome() const {
    return kTextLeft + (plus_ ? 42 : 14);
}

void Counter::resize(Vec2 newSize) {
    Button::resize(newSize);
    const float width = newSize.x;
    icon_.at(-width / 2 + 15, 1);
    if (plus_) plus_.at(width / 2 - 22, 0);
    // The label gets what chrome() leaves. In a pill 200 wide with a plus it runs from -58 to 58;
    // without one it runs from -58 to 86, so its centre moves to 14.
    const float left = -width / 2 + kTextLeft;
    const float right = left + width - chrome();
    label.at((left + right) / 2, 0).sized(right - left, 0);
}

WalletBar::WalletBar() {
    size = {kWidth, kHeight};
    span = Span::Width;
    gold = add<Counter>("icon_gold", kWidth / 4, true).onTap({"TouchGold", [this] { goShop(Shortcut::Gold); }});
    cash = add<Counter>("icon_diamond", kWidth / 4, true).onTap({"TouchCash", [this] { goShop(Shortcut::Cash); }});
    starChip = add<Counter>("icon_starchip", kWidth / 4, true).onTap({"TouchStarChip", [this] {
                                                                          goShop(Shortcut::StarChip);
                                                                      }});
    balance = add<Counter>("icon_vault", kWidth / 4).onTap(BIND(TouchBalance));
    gold->label.named("walletGold");
    cash->label.named("walletCash");
    starChip->label.named("walletStarChip");
    balance->label.named("walletVault");
    gold->label->color = palette::kGold;
    // Must be set before resize, which measures this text for the vault's width.
    balance->label->setText("금고");
    resize(size);
    refresh();
}

void WalletBar::resize(Vec2 newSize) {
    Node::resize(newSize);
    // The widest figure each counter may have to show: the largest amounts the server keeps.
    constexpr std::int64_t kMostMoney = 1'000'000'000'000'000'000 - 1;
    constexpr std::int64_t kMostCount = std::numeric_limits<std::int32_t>::max();
    const std::array widest{
        widthInEms(convertHangul(kMostMoney), kFigureFont), widthInEms(convertCount(kMostCount), kFigureFont),
        widthInEms(convertCount(kMostCount), kFigureFont), widthInEms(balance->label->text(), kFigureFont)};
    const auto all = counters();
    // The vault's word is short and never changes: it keeps the largest size.
    float fixed = kGap * (all.size() - 1) + widest.back() * kLargestFigure;
    // Three counters with a plus take 84 each and the vault 56; with three gaps of 12 that makes
    // 344, plus the vault's word.
    for (const auto& counter : all) fixed += counter->chrome();
    const float ems = std::accumulate(widest.begin(), widest.end() - 1, 0.f);
    // In a narrow window the figures shrink until they fill the row exactly and spare is 0; in a
    // wide one they stop at kLargestFigure and spare is what remains.
    const float figure = std::min(kLargestFigure, (newSize.x - fixed) / ems);
    // What the largest figures leave goes to the counters of amounts, by their share of it.
    const float spare = std::max(0.f, newSize.x - fixed - ems * figure);

    float left = -newSize.x / 2;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool amount = i + 1 < all.size();
        const float width =
            all[i]->chrome() + (amount ? widest[i] * figure + spare * widest[i] / ems : widest[i] * kLargestFigure);
        all[i]->resize({width, kHeight});
        all[i].at(left + width / 2, 0);
        left += width + kGap;
    }
}

void WalletBar::advance(float /*seconds*/) {
    // The tightest counter decides the size of every figure, so neighbours never show three sizes.
    float figure = kLargestFigure;
    for (const auto& counter : {gold, cash, starChip}) {
        const Ref<Label>& label = counter->label;
        const float ems = label->widthInEms();
        // An empty text has no width to divide by and sets no limit. Otherwise a label 110 wide
        // with a text of 5.5 ems allows a size of 20.
        if (ems > 0) figure = std::min(figure, label->size.x / ems);
    }
    for (const auto& counter : counters()) {
        TextStyle style = counter->label->style();
        if (style.size == figure) continue;
        style.size = figure;
        // The gold colour was set on the label itself, so it is carried into the new style.
        style.color = counter->label->color;
        counter->label->setStyle(style);
    }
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
    // No scene is loaded here: the flag is set before the request goes out.
    Darov::Instance().goBank = true;
    send(MakeCode::RequestMissionAndAchieve());
}

}  // namespace darov
