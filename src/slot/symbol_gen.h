#pragma once

#include "slot/symbol.h"

namespace darov::Rotaval {

/// Makes strips when a machine is set up: `layout.Refresh(symbolGen.Generate())`. Play itself never uses it.
class SymbolGen {
public:
    explicit SymbolGen(Spindrel& slot) : slot_(slot) {}

    /// Each strip has every symbol's minimum count, as far as they fit, and is filled up by frequency. The reels
    /// shuffle what they are given.
    SymbolMap Generate() const;

private:
    Spindrel& slot_;
};

}  // namespace darov::Rotaval
