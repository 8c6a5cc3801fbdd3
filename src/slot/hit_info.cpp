/*
 * Finds out whether a line or a scatter symbol has won and passes a win on to the machine.
 * ProcessHitCheck() picks the check by whether there is a line, and the check fills in the cells
 * and the chain before ProcessHit() gets the record. A record is processed once, so a new round
 * needs a new one.
 */
#include "slot/hit_info.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {

// Wild, A, A, B gives A with a length of 3, provided that A matches a wild and B does not match A.
// An empty first cell gives no symbol and a length of 0.
Chain ParseChains(std::span<Symbol* const> symbols) {
    Chain chain{symbols.empty() ? nullptr : symbols.front()};
    for (Symbol* symbol : symbols) {
        if (!symbol || !symbol->CanMatch(*chain.symbol)) break;
        ++chain.length;
        if (chain.symbol->matchType == MatchType::Wild && symbol->matchType != MatchType::Wild) chain.symbol = symbol;
    }
    return chain;
}

bool HitInfo::ProcessHitCheck() {
    if (std::exchange(isProcessed, true)) return false;
    hit_ = line ? checkLine() : checkScatter();
    if (isHit()) slot_->ProcessHit(*this);
    return isHit();
}

bool HitInfo::isLineEnabled() const {
    return line && line->isLineEnabled;
}

bool HitInfo::checkLine() {
    holders = line->GetHoldersOnPath();
    // A path that meets a hidden row or an empty cell comes back short and cannot win.
    if (holders.size() < slot_->reels.size()) return false;

    std::vector<Symbol*> symbols;
    for (const SymbolHolder* holder : holders) symbols.push_back(holder->symbol());
    const Chain chain = ParseChains(symbols);
    hitSymbol = chain.symbol;
    hitChains = chain.length;
    hitHolders.assign(holders.begin(), holders.begin() + hitChains);
    if (!hitSymbol || !hitSymbol->paysFor(hitChains)) return false;

    if (slot_->config.alternativeLineCheck) {
        if (!ValidateAlternativeLine()) return false;
        slot_->lineManager.allHitHolders.push_back(hitHolders);
    }
    return true;
}

bool HitInfo::checkScatter() {
    for (SymbolHolder* holder : slot_->GetVisibleHolders()) {
        if (holder->symbol() == hitSymbol) hitHolders.push_back(holder);
    }
    holders = hitHolders;
    hitChains = static_cast<int>(hitHolders.size());
    return hitSymbol->paysFor(hitChains);
}

bool HitInfo::ValidateAlternativeLine() const {
    const auto extendsChain = [this](const SymbolHolder* holder) {
        // Reel indices start at 0, so a chain of 3 is extended by a match on reel 3, and a chain
        // over all the reels by none.
        return holder->reel.index == hitChains && holder->symbol() && holder->symbol()->CanMatch(*hitSymbol);
    };
    const auto coversChain = [this](const Holders& paid) {
        return paid.size() >= hitHolders.size() && std::equal(hitHolders.begin(), hitHolders.end(), paid.begin());
    };
    // A chain that goes on through another row pays on that line instead.
    return std::ranges::none_of(slot_->GetVisibleHolders(), extendsChain) &&
           std::ranges::none_of(slot_->lineManager.allHitHolders, coversChain);
}

}  // namespace darov::Rotaval
