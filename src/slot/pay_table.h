#pragma once

#include "platform/scene/node.h"
#include "slot/symbol.h"

namespace darov::Rotaval {

struct PayTableItem {
    std::string sprite;
    /// A chain length beside each payout, or none beside the name of what is won.
    std::vector<std::string> chains;
    std::vector<std::string> payouts;
};

PayTableItem describePays(const Symbol& symbol, int reels);

/// Fills `target` with what each of a machine's symbols pays.
struct PayTableGen {
    Spindrel& slot;
    Ref<Node> target;

    void Generate() const;
};

}  // namespace darov::Rotaval
