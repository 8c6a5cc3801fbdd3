#include <fmt/core.h>

#include "table/rules/seat_rules.h"
#include "table/rules/table_money.h"
#include "table_test.h"

namespace darov {
namespace {

constexpr int kSittings = 10;

/// 200 hands of each game, in sittings that go through the five channels. DAROV_HANDS_PER_SITTING sets another count,
/// and DAROV_HANDS_SEED another run.
class ManyHands : public TableTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    void sitDown() {
        const auto [game, sitting] = GetParam();
        const int channel = sitting % 5 + 1;
        // Some purses run dry, so that all-ins, recharges and being shown out come up too.
        const standin::Channel& rules = standin::kChannels[channel - 1];
        account().money = rules.minimum + standin::Money{rules.seedMoney} * (sitting < 5 ? 40 : 5000);
        account().blockEnd = {};
        script() = {};
        sit(fmt::format("{}_{}", game, channel));
    }

    void expectServersMoney(int seat) {
        const int slot = table::returnPlayer(seat, my().seat);
        const standin::Money money = seat == my().seat ? account().money : server().tables().state()->money(seat);
        EXPECT_EQ(textOf(fmt::format("moneyText{}", slot)), table::setMoneyText(money, false)) << "seat " << seat;
    }

    bool seated() const { return activeScene() == SceneId::Table && my().isGameRoom; }
};

TEST_P(ManyHands, EndWithTheServersMoneyOnScreen) {
    options.host.seed = numberFromEnvironment("DAROV_HANDS_SEED", 1) * 100 + std::get<int>(GetParam());
    sitDown();
    TablePlayer player(drive(), TablePlayer::Style::Whimsical, options.host.seed);
    const auto playUntilRequest = [&](int code) {
        const int before = server().countOf(code);
        player.playUntil([&] { return server().countOf(code) > before || !seated(); }, fmt::format("request {}", code));
        return seated();
    };

    const int wanted = numberFromEnvironment("DAROV_HANDS_PER_SITTING", 20);
    for (int hands = 0; hands < wanted && !HasFailure();) {
        if (!seated()) {
            untilScene(SceneId::Lobby);
            sitDown();
        }
        // The table asks for the jackpot as it shows each outcome.
        if (!playUntilRequest(5020) || room().winnerSeat == kNoSeat) continue;
        hands += my().isPlaying || my().bettingMoneyForSound > 0;
        for (const User* other : room().users.taken()) {
            if (!other->isFreeCharge) expectServersMoney(other->seat);
        }
        // By the ready request a recharge has been counted up as well.
        if (playUntilRequest(3110)) expectServersMoney(my().seat);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ManyHands,
                         testing::Combine(testing::Values(kTwoCardGame, kThreeCardGame), testing::Range(0, kSittings)),
                         [](const auto& each) {
                             return fmt::format("{}_{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

}  // namespace
}  // namespace darov
