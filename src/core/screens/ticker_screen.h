#pragma once

namespace darov {

/// The line that announces what JackpotInfomationData holds.
class TickerScreen {
public:
    virtual void ShowJackPot() = 0;
    virtual void ShowJewel() = 0;

protected:
    ~TickerScreen() = default;
};

}  // namespace darov
