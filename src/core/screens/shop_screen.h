#pragma once

namespace darov {

/// The shop. A purchase that succeeds is reported through PurchaseScreen.
class ShopScreen {
public:
    /// The answers to rewarded-offer points.
    virtual void SuccessTnkPoint() = 0;
    virtual void FailTnkPoint() = 0;

    /// The purchase failed.
    virtual void Fail_9012() = 0;
    /// A membership was refused: VIP to a VIP, RVIP to an RVIP, and VIP to an RVIP.
    virtual void Fail_9013() = 0;
    virtual void Fail_9014() = 0;
    virtual void Fail_9015() = 0;

protected:
    ~ShopScreen() = default;
};

}  // namespace darov
