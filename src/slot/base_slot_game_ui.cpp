/*
 * Shows the machine's books and controls its bet. Each signal followed here leads to refresh(),
 * which rewrites the figures from the machine's state, so the display keeps no copies that could
 * drift. A balance change alone is not followed and shows at the next signal that is. Bets pass
 * through takeBet(), which keeps betIndex and the machine's bet in step.
 */
#include "slot/base_slot_game_ui.h"

#include <fmt/core.h>

#include "platform/device/activity.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"

namespace darov::Rotaval {
namespace {

template <class Value>
void write(const Ref<Label>& label, const Value& value) {
    if (label) label->setText(fmt::format("{}", value));
}

}  // namespace

template <class... Args>
void BaseSlotGameUI::follow(Signal<Args...>& signal, std::string name) {
    // The display is also passed as the listener, so the signal skips the call once the display is
    // gone and the captured pointer is not used after that.
    signal.add(this, [this, name](Args...) {
        write(view_.debugText, "Last Callback: " + name);
        refresh();
    });
}

BaseSlotGameUI::BaseSlotGameUI(Spindrel& slot, SlotGameView view, SlotGameOptions options)
    : slot_(slot), view_(std::move(view)), options_(std::move(options)) {
    Callbacks& callbacks = slot.callbacks;
    follow(callbacks.onActivated, "OnActivated");
    follow(callbacks.onDeactivated, "OnDeactivated");
    follow(callbacks.onRoundStart, "OnRoundStart");
    follow(callbacks.onReelStart, "OnReelStart");
    follow(callbacks.onReelStop, "OnReelStop");
    follow(callbacks.onProcessHit, "OnProcessHit");
    follow(callbacks.onRoundComplete, "OnRoundComplete");
    follow(callbacks.onSlotStateChange, "OnSlotStateChange");
    follow(callbacks.onSlotModeChange, "OnSlotModeChange");
    follow(callbacks.onLineSwitch, "OnLineSwitch");

    // The listeners are in place before this, so that followed signals raised during activation
    // are shown.
    slot.Activate();
    host().devices().activity().setTargetFrameRate(options_.targetFrameRate);
    // Not through SetBet: the first round is still in the queue.
    takeBet(options_.betIndex);
    refresh();
}

bool BaseSlotGameUI::SetBet(int index) {
    if (!slot_.isIdle() || !takeBet(index)) return false;
    refresh();
    return true;
}

bool BaseSlotGameUI::takeBet(int index) {
    // RaiseBet() on the last entry and LowerBet() on the first end here, so the bet does not wrap
    // round.
    if (index < 0 || index >= std::ssize(options_.betList)) return false;
    options_.betIndex = index;
    slot_.SetBet(options_.betList[index]);
    return true;
}

void BaseSlotGameUI::refresh() const {
    const GameInfo& books = slot_.gameInfo;
    write(view_.textMoney, books.balance);
    write(view_.textBet, books.bet);
    write(view_.textRoundCost, books.roundCost());
    write(view_.textRound, fmt::format("Round. {}", books.roundsCompleted + 1));
    write(view_.textIncome, fmt::format("( {} )", books.roundBalance));
    write(view_.textFreeSpin, books.freeSpins);
    write(view_.textBonus, books.bonuses);

    const SlotModeManager& modes = slot_.modes;
    if (view_.freeSpinMarker) view_.freeSpinMarker->show(modes.current == &modes.freeSpinMode);
    if (view_.bonusMarker) view_.bonusMarker->show(modes.current == &modes.bonusMode);
}

}  // namespace darov::Rotaval
