/*
 * Checks how a two-reel machine turns the symbol resting at one fixed height of its last reel into
 * a prize for the lobby. get18 takes each reel's stop and cues a sound, and get1818 ends the round
 * and reports the prize. Two tests call them directly on a machine laid out by hand; the last one
 * hooks them to the callbacks of a real round.
 */
#include "machine_test.h"

namespace darov::Rotaval {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the lobby as the machine's listener and records what it is told, including the
// time of each sound.
struct Lobby final : Tracked, PrizeListener {
    void PlaySpinGameResultSound() override { soundsAt.push_back(host().time()); }
    void ShowSpinGame_CircleEffect() override { ++circles; }
    void SpinResult(std::string_view asset) override { prizes.emplace_back(asset); }

    std::vector<double> soundsAt;
    int circles = 0;
    std::vector<std::string> prizes;
};

/// Two reels of one visible row under two hidden ones: three holders a reel, one cell apart from one cell down.
class Prize : public MachineTest {
protected:
    Prize() {
        slot.config = {.symbolsPerReel = 3, .reelLength = 2, .rows = 1, .hiddenTopRows = 2, .hiddenBottomRows = 1};
        slot.prizeListener = &lobby;
    }

    /// Lays the machine out with this cell height and gives holder k of each reel the sprite at k of its list.
    void layOut(float cell, std::vector<std::string_view> first, std::vector<std::string_view> last) {
        slot.layout.sizeSymbol = Vec2{cell};
        start();
        for (const auto& [reel, sprites] : {std::pair{0, first}, std::pair{1, last}}) {
            for (std::size_t k = 0; SymbolHolder & holder : slot.reels[reel].holders) {
                // The reels keep the addresses of these symbols, so those already added must stay
                // where they are while more are added.
                Symbol& kind = *slot.symbolManager.add({.sprite = std::string(sprites.at(k++))});
                slot.reels[reel].symbols[holder.symbolIndex] = &kind;
            }
            // The holders still show the old symbols until they are refreshed from the changed
            // strip.
            slot.reels[reel].RefreshHolders();
        }
    }

    void stopBothReels() {
        // Passes what a real stop would report: the reel, whether it is the first and whether it
        // is the last.
        for (Reel& reel : slot.reels) slot.get18({reel, reel.index == 0, reel.index == 1});
    }

    Lobby lobby;
};

TEST_F(Prize, TheFirstOfTheLastReelsThreeHoldersAtTheHeightPays) {
    // The height that counts is 620 down. Holders lie one, two and three cells down, so a cell of
    // 310 brings the second one there and a cell of 620 the first. At 100 they lie at 100, 200 and
    // 300, and none reaches it. The first reel shows the same sprites throughout and has no say in
    // the prize.
    const struct {
        float cell;
        std::vector<std::string_view> lastReel;
        std::vector<std::string> prizes;
    } cases[] = {
        {310, {"slot_img_50", "slot_img_25", "slot_img_100"}, {"250000"}},  // the second holder rests there
        {620, {"slot_img_50", "slot_img_25", "slot_img_100"}, {"500000"}},
        {100, {"slot_img_50", "slot_img_25", "slot_img_100"}, {"100000"}},  // none does: the lowest prize
        {310, {"slot_img_50", "slot_lemon", "slot_img_100"}, {}},           // not a prize: nothing is reported
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.cell);
        lobby.prizes.clear();
        layOut(row.cell, {"slot_img_100", "slot_img_100", "slot_img_100"}, row.lastReel);
        stopBothReels();
        slot.get1818();
        EXPECT_EQ(lobby.prizes, row.prizes);
    }
    // Not cleared between rows: the effect runs in all four rounds, also in the one without a
    // prize.
    EXPECT_EQ(lobby.circles, 4);
}

TEST_F(Prize, EachReelStopCuesTheResultSoundALittleLater) {
    layOut(310, {"slot_img_10", "slot_img_10", "slot_img_10"}, {"slot_img_10", "slot_img_10", "slot_img_10"});
    const double stoppedAt = engine.time();
    stopBothReels();
    drive.wait(0.7);
    EXPECT_THAT(lobby.soundsAt, IsEmpty());
    drive.wait(0.2);
    // Both reels stop at the same moment, and each cues a sound of its own.
    ASSERT_EQ(lobby.soundsAt.size(), 2u);
    EXPECT_NEAR(lobby.soundsAt.front() - stoppedAt, 0.8, 2 * Driver::kFrame);
}

TEST_F(Prize, AWholeRoundReportsOnceWhenItsReelsAreAtRest) {
    slot.layout.sizeSymbol = Vec2{310};
    slot.modes.defaultMode.spinMode = SpinMode::ManualStopAll;
    slot.callbacks.onReelStop.add([this](const ReelInfo& info) { slot.get18(info); });
    slot.callbacks.onRoundComplete.add([this] {
        EXPECT_TRUE(std::ranges::none_of(slot.reels, &Reel::isSpinning));
        slot.get1818();
    });
    start();
    // With one sprite on every symbol the prize is known wherever the reel comes to rest.
    // Refreshing the last reel is enough, since the prize is read there.
    for (Symbol& kind : slot.symbolManager.symbols) kind.sprite = "slot_img_25";
    slot.reels.back().RefreshHolders();

    play();
    drive.wait(3);
    EXPECT_THAT(lobby.prizes, IsEmpty()) << "it spins until it is tapped";
    // Called directly, not through play(), because the tap that stops the reels needs no new
    // SpinPossible.
    slot.Play();
    untilIdle();
    EXPECT_THAT(lobby.prizes, ElementsAre("250000"));
}

}  // namespace
}  // namespace darov::Rotaval
