#pragma once

#include "standin/server.h"

namespace darov::standin {

/// The diamond, which cannot be upgraded.
inline constexpr int kTopJewel = 6;

/// Holds a jewel, or its mining is done.
bool holdsJewel(Server& server);

/// Jewel mining: a jewel is exchanged for money, or upgraded at the risk of breaking.
class JewelMine : public Feature {
public:
    explicit JewelMine(Server& server);

private:
    void enter();
    void exchange();
    void upgrade(const Request& request);
    /// Collects the emerald if the mining is done.
    bool hasJewel();
    void startMining();
    std::int64_t secondsLeft() const;
};

}  // namespace darov::standin
