/*
 * Builds strips in two steps: a shared start with the symbols' minimum counts, then weighted draws
 * for each reel until its strip is full.
 */
#include "slot/symbol_gen.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {

SymbolMap SymbolGen::Generate() const {
    SymbolManager& manager = slot_.symbolManager;
    // GetRandomSymbol needs the sums that this rebuilds.
    manager.Validate();
    const int length = slot_.config.symbolsPerReel;

    Strip least;
    for (Symbol& symbol : manager.symbols) {
        // Earlier symbols get room first: minimums of 3 and 4 on a strip of 5 yield 3 and 2.
        for (int i = 0; i < symbol.minCountPerReel && std::ssize(least) < length; ++i) least.push_back(&symbol);
        symbol.log.clear();
    }

    SymbolMap map;
    for (int reel = 0; reel < slot_.config.reelLength; ++reel) {
        Strip& strip = map.symbols.emplace_back(least);
        while (std::ssize(strip) < length) strip.push_back(manager.GetRandomSymbol());
        for (Symbol& symbol : manager.symbols)
            symbol.log.push_back(static_cast<int>(std::ranges::count(strip, &symbol)));
    }
    return map;
}

}  // namespace darov::Rotaval
