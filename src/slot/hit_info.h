#pragma once

#include "slot/symbol.h"
#include "slot/timeline.h"

namespace darov::Rotaval {

class Line;
class SymbolHolder;

using Holders = std::vector<SymbolHolder*>;

struct Chain {
    Symbol* symbol = nullptr;
    int length = 0;
};

/// The run of matching symbols from the left. It is a chain of its first symbol that is not wild, if it has one.
Chain ParseChains(std::span<Symbol* const> symbols);

/// One round's record of a line, or of a scatter symbol.
class HitInfo {
public:
    HitInfo(Spindrel& slot, Line& checkedLine) : line(&checkedLine), slot_(&slot) {}
    HitInfo(Spindrel& slot, Symbol& scatter) : hitSymbol(&scatter), slot_(&slot) {}

    /// Checks once and pays. True when that found a hit.
    bool ProcessHitCheck();
    bool isHit() const { return hit_ && (!line || isLineEnabled()); }
    bool isLineEnabled() const;

    /// The line's cells, or the scatters that were counted.
    Holders holders;
    /// The cells of the chain.
    Holders hitHolders;
    /// Its effect, while that is queued or playing.
    std::weak_ptr<Timeline> sequence;
    /// None for a scatter.
    Line* line = nullptr;
    Symbol* hitSymbol = nullptr;
    int hitChains = 0;
    int payout = 0;
    bool isProcessed = false;

private:
    bool checkLine();
    bool checkScatter();
    bool ValidateAlternativeLine() const;

    Spindrel* slot_;
    bool hit_ = false;
};

}  // namespace darov::Rotaval
