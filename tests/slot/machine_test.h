#pragma once

#include "core/client.h"
#include "core/state/deployment.h"
#include "core/state/user.h"
#include "slot/spindrel.h"
#include "support/host_test.h"

namespace darov::Rotaval {

/// A default five-reel machine without pictures. A and B are plain, W is wild, S a scatter that pays free spins, X
/// pays bonus rounds, and "." pays nothing.
class MachineTest : public HostTest {
protected:
    MachineTest() {
        SymbolManager& symbols = slot.symbolManager;
        slot.skin.defaultSymbol = symbols.add({.name = "."});
        symbols.add({.name = "A", ._pays = "0,0,5,20,100"});
        symbols.add({.name = "B", ._pays = "0,2,3"});
        symbols.add({.name = "W", ._pays = "0,0,0,0,500", .matchType = MatchType::Wild});
        symbols.add({.name = "S", ._pays = "0,0,2,4", .payType = PayType::FreesSpin, .matchType = MatchType::Scatter});
        symbols.add({.name = "X", ._pays = "0,0,1", .payType = PayType::Bonus});
        for (int row = 0; row < 3; ++row) slot.lineManager.add({.order = row, .row = row});
    }

    Symbol* symbol(char name) { return slot.symbolManager.GetSymbol(std::string(1, name)); }

    Strip strip(std::string_view names) {
        Strip symbols;
        for (const char name : names) symbols.push_back(symbol(name));
        return symbols;
    }

    void start(const SymbolMap& strips = {}) {
        slot.layout.Refresh(strips);
        untilIdle();
    }

    void untilIdle() {
        drive.until([this] { return slot.isIdle(); });
    }

    void untilState(State state) {
        drive.until([&] { return slot.state == state; });
    }

    void play() {
        User::Instance().SpinPossible = true;
        slot.Play();
    }

    /// Spins, and has the reels come to rest on these three rows, written one after another with blanks between.
    void landOn(std::string grid) {
        play();
        untilState(State::Result);
        std::erase(grid, ' ');
        for (std::size_t cell = 0; SymbolHolder * holder : slot.GetVisibleHolders()) {
            holder->reel.symbols[holder->symbolIndex] = symbol(grid.at(cell++));
        }
    }

    Client client{Deployment{}};
    Spindrel slot{engine.stage()};
};

}  // namespace darov::Rotaval
