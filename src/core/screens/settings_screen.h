#pragma once

namespace darov {

/// The limits that players set for themselves.
class SettingsScreen {
public:
    virtual void SuccessMaxPurchase() = 0;
    virtual void FailMaxPurchase() = 0;
    virtual void Success_DayLostMoney() = 0;
    /// The limit has already been changed today.
    virtual void Fail_DayLostMoney() = 0;
    virtual void Success_SelfLimit() = 0;

protected:
    ~SettingsScreen() = default;
};

}  // namespace darov
