#pragma once

#include "slot/spindrel.h"

namespace darov::Rotaval {

/// The nodes of a machine's display; any may be left empty.
struct SlotGameView {
    Ref<Label> textMoney;
    Ref<Label> textBet;
    Ref<Label> textRoundCost;
    Ref<Label> textRound;
    Ref<Label> textIncome;
    Ref<Label> textFreeSpin;
    Ref<Label> textBonus;
    Ref<Label> debugText;
    Ref<Node> freeSpinMarker;
    Ref<Node> bonusMarker;
};

struct SlotGameOptions {
    int targetFrameRate = 70;
    std::vector<int> betList{1, 10, 100};
    int betIndex = 0;
};

/// A display of the machine's books with the bet and line buttons, for machines that want one. It activates the
/// machine, which must outlive its use.
class BaseSlotGameUI : public Tracked {
public:
    BaseSlotGameUI(Spindrel& slot, SlotGameView view, SlotGameOptions options = {});

    /// Only while the machine is idle.
    bool SetBet(int index);
    void RaiseBet() { SetBet(options_.betIndex + 1); }
    void LowerBet() { SetBet(options_.betIndex - 1); }
    void EnableNextLine() { slot_.lineManager.EnableNextLine(); }
    void DisableCurrentLine() { slot_.lineManager.DisableCurrentLine(); }

private:
    template <class... Args>
    void follow(Signal<Args...>& signal, std::string name);
    bool takeBet(int index);
    void refresh() const;

    Spindrel& slot_;
    SlotGameView view_;
    SlotGameOptions options_;
};

}  // namespace darov::Rotaval
