#pragma once

namespace darov {

/// Where something can be bought: the shop, and the lobby's timed offer.
class PurchaseScreen {
public:
    /// The wallet, the owned items and the limited offers are already up to date.
    virtual void SuccessPurchase() = 0;

protected:
    ~PurchaseScreen() = default;
};

}  // namespace darov
