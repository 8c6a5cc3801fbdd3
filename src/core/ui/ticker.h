#pragma once

#include "core/screens/ticker_screen.h"
#include "platform/host/behaviour.h"
#include "platform/scene/label.h"

namespace darov {

/// The line under the top bar that tells of other players' jackpots and jewels. The latest news replaces the one
/// before.
class JackPotInfomation : public Behaviour, public TickerScreen {
public:
    JackPotInfomation();

    void ShowJackPot() override;
    void ShowJewel() override;

private:
    void announce(std::string text, double delay);
    Sequence showLine(std::string text, double delay);

    Ref<Node> JackPotInfomation_BG;
    Ref<Label> JackPotInfomation_Label;
};

}  // namespace darov
