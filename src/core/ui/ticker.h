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

    /// For a scene with no room under its top bar. `displaced` is what stands there while there is no news.
    void moveToBottom(const Ref<Node>& displaced = {});

private:
    void announce(std::string text, double delay);
    Sequence showLine(std::string text, double delay);
    void setShown(bool shown);

    Ref<Node> JackPotInfomation_BG;
    Ref<Label> JackPotInfomation_Label;
    Ref<Node> displaced_;
};

}  // namespace darov
