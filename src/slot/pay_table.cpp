/*
 * Lists what the symbols of a machine pay as a grid of cards under one node. Each symbol is first
 * reduced to plain texts, without touching the scene, and those texts are then set beside its
 * picture in one or two columns. A refill destroys the old cards first, so it can be repeated.
 */
#include "slot/pay_table.h"

#include "platform/ui/grid.h"
#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

void addColumn(const Ref<Node>& item, const std::vector<std::string>& texts, float x, const TextStyle& style) {
    const int count = static_cast<int>(texts.size());
    for (int i = 0; i < count; ++i) {
        item->add<Label>(texts[i], style).at(x, gridPlace(i, count, 1, {0, style.size * 1.15f}).y);
    }
}

}  // namespace

PayTableItem describePays(const Symbol& symbol, int reels) {
    PayTableItem item{symbol.sprite};
    switch (symbol.payType) {
        case PayType::FreesSpin: item.payouts = {"Free Spin"}; break;
        case PayType::Bonus: item.payouts = {"Bonus"}; break;
        case PayType::Custom: item.payouts = {"Custom"}; break;
        case PayType::Normal:
            // Stops at the shorter of the reels and the pay list: with 5 reels and 3 pays, only
            // chains 1 to 3 are looked up. A chain that pays 0 is left out of both lists, so that
            // an index means the same chain in each.
            for (int chain = 1; chain <= reels && chain <= std::ssize(symbol.pays); ++chain) {
                if (symbol.GetPayAmount(chain) == 0) continue;
                item.chains.push_back(std::to_string(chain));
                item.payouts.push_back(std::to_string(symbol.GetPayAmount(chain)));
            }
            break;
    }
    return item;
}

void PayTableGen::Generate() const {
    if (!target) return;
    // The symbols alone: validating the reels would shuffle them under the player's eyes.
    slot.symbolManager.Validate();
    target->destroyChildren();

    const PayTableSkin& skin = slot.skin.paytableItem;
    const auto& symbols = slot.symbolManager.symbols;
    const int count = static_cast<int>(symbols.size());
    for (int i = 0; i < count; ++i) {
        const PayTableItem pays = describePays(symbols[i], slot.config.reelLength);
        const auto item = skin.background.addTo(target, skin.size)
                              .at(gridPlace(i, count, skin.columns, skin.size + skin.spacing))
                              .named("PayTableItem");
        item->add<Sprite>(pays.sprite).sized(Vec2{skin.size.y * 0.7f}).at(-skin.size.x * 0.25f, 0);
        addColumn(item, pays.chains, skin.size.x * 0.04f, skin.chain);
        // Without chain lengths the text moves nearer the middle: on a card 240 wide it stands at
        // 48 instead of 67.2.
        addColumn(item, pays.payouts, skin.size.x * (pays.chains.empty() ? 0.2f : 0.28f), skin.payout);
    }
}

}  // namespace darov::Rotaval
