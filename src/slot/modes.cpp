#include "slot/modes.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {

void SlotModeManager::Initialize() {
    cleanMap = slot_.symbolManager.GetSymbolMap();
    current = &defaultMode;
}

void SlotModeManager::SwitchMode(SlotMode* mode) {
    if (!mode) mode = modeDue();
    if (mode == current) return;
    slot_.symbolManager.ApplySymbolMap(cleanMap, mode->symbolSwaps);
    slot_.callbacks.onSlotModeChange({std::exchange(current, mode)});
}

SlotMode* SlotModeManager::modeDue() {
    // A mode that the scene brought in stays until the scene ends it.
    if (current != &defaultMode && current != &freeSpinMode && current != &bonusMode) return current;
    if (slot_.gameInfo.bonuses > 0) return &bonusMode;
    return slot_.gameInfo.freeSpins > 0 ? &freeSpinMode : &defaultMode;
}

}  // namespace darov::Rotaval
