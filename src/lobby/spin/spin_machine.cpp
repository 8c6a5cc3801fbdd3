#include "lobby/spin/spin_machine.h"

namespace darov {
namespace {

using namespace Rotaval;

constexpr Vec2 kSymbolSize{400, 280};
constexpr Vec2 kSpacing{40, 30};

// The prize is read from a reel's first three holders, at one height. One visible row under two hidden ones makes
// three holders in all, and this cell height puts that row there: what is paid is always what is shown.
constexpr SlotConfig kConfig{.reelLength = 1, .rows = 1, .hiddenTopRows = 2, .hiddenBottomRows = 1};
static_assert(-(kSymbolSize.y + kSpacing.y) * kConfig.hiddenTopRows == Spindrel::kPrizeY);

struct Share {
    const char* sprite;
    int places;
};
constexpr Share kStrip[] = {{"slot_img_10", 9}, {"slot_img_25", 6}, {"slot_img_50", 3}, {"slot_img_100", 2}};

}  // namespace

void setUpSpinMachine(Spindrel& machine) {
    machine.config = kConfig;
    machine.layout.sizeSymbol = kSymbolSize;
    machine.layout.spacingSymbol = kSpacing;
    // Too fast to aim at a symbol.
    machine.modes.defaultMode = {
        .spinMode = SpinMode::ManualStopAll, .spinStartDelay = 0, .reelMaxSpeed = 4200, .reelStopTime = 0.8f};

    // Every symbol is a hit of one on the only line, so that the prize swells out of the window.
    machine.lineManager.add({}).node->hide();
    machine.effects.lineHitEffect = {.displayAsPlayback = true, .drawLine = false};
    machine.effects.symbolHitEffects = {{.duration = 1.4f, .scale = Vec2{1.25f}, .rotation = Vec3{0}}};

    Strip strip;
    for (const auto& [sprite, places] : kStrip) {
        Symbol* symbol = machine.symbolManager.add({.sprite = sprite, ._pays = "1", .payType = PayType::Custom});
        strip.insert(strip.end(), places, symbol);
    }
    machine.skin.defaultSymbol = strip.front();
    machine.layout.Refresh({{strip}});
    // Inside the machine, so that it lies over the reel but under a prize that swells out of it.
    machine.node->add<Sprite>("slot_glass");

    machine.callbacks.onReelStop.add([&machine](const ReelInfo& info) { machine.get18(info); });
    machine.callbacks.onRoundComplete.add([&machine] { machine.get1818(); });
}

}  // namespace darov
