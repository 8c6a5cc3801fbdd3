/*
 * Plays the game at random from a given scene, round after round, and fails if a round reports
 * breaches or errors or ends with no way to the lobby. Each round launches anew with freshly drawn
 * options, lets the monkey act for a drawn number of seconds, then has it look for a way out. The
 * draws here come from one seeded generator, so adding or moving one changes what later rounds do.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include "support/game_test.h"
#include "support/shortcuts.h"

namespace darov {
namespace {

// 90 fills two of the four slots that a round's length is drawn from.
constexpr std::array kRoundSeconds{30.0, 90.0, 90.0, 400.0};
constexpr double kSecondsToLeave = 600;

// One case for each scene to start from. DAROV_MONKEY_MINUTES sets each one's game time and DAROV_MONKEY_SEED another
// run.
class MonkeyTest : public GameTest, public testing::WithParamInterface<SceneId> {
protected:
    void restart() {
        options.host.seed = seeds.next();
        options.host.platform =
            seeds.pick(std::array{Platform::Android, Platform::Android, Platform::Desktop, Platform::IPhone});
        options.deployment.googleStore = seeds.chance(0.7f);
        launch();
        server().luck().noNews = false;
        if (GetParam() == SceneId::Splash) {
            account() = {};
            account().needsVerification = seeds.chance(0.3f);
            return;
        }
        server().makeReturningPlayer();
        enter(GetParam());
    }

    /// The start-up scenes have no way back, and forward is through forms that a monkey cannot fill in.
    bool needNotLeave() { return host().quitting() || activeScene() < SceneId::Lobby; }

    // The limit counts from the end of the round, so one that stopped at 90 s has until 690 s.
    void expectAWayToTheLobby() {
        const double deadline = host().time() + kSecondsToLeave;
        while (!needNotLeave() && !drive().canTap("GoShopScene") && host().time() < deadline)
            monkey.tryToLeave(drive());
        if (!needNotLeave()) drive().until([&] { return drive().canTap("GoShopScene"); }, "a way to the lobby", 0);
    }

    // Seed 1 with scene value 3 gives 103, so scene values below 100 keep runs apart. This must
    // stay declared above monkey, whose initializer draws from it.
    Random seeds{static_cast<std::uint64_t>(numberFromEnvironment("DAROV_MONKEY_SEED", 1)) * 100 +
                 static_cast<std::uint64_t>(GetParam())};
    Monkey monkey{seeds.next()};
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
    const double wanted = 60.0 * numberFromEnvironment("DAROV_MONKEY_MINUTES", 8);
    // 8 minutes make 480 s: after a 400 s round another still starts and runs to its own end.
    // HasFailure() also stops the loop for failures raised inside helpers, which return only from
    // themselves.
    for (double played = 0; played < wanted && !HasFailure(); played += host().time()) {
        restart();
        const double roundSeconds = seeds.pick(kRoundSeconds);
        while (host().time() < roundSeconds && !host().quitting()) {
            monkey.act(drive());
            // Back to where this case is meant to do its mischief.
            if (activeScene() == SceneId::Lobby && GetParam() > SceneId::Lobby && seeds.chance(0.2f)) break;
        }
        expectAWayToTheLobby();
        ASSERT_THAT(takeBreaches(), testing::IsEmpty()) << "in " << host().sceneName() << " after " << played << " s";
        ASSERT_THAT(takeErrors(), testing::IsEmpty()) << "in " << host().sceneName() << " after " << played << " s";
    }
}

const auto kNamedByScene = [](const auto& test) { return std::string(sceneName(test.param)); };
INSTANTIATE_TEST_SUITE_P(NewPlayer, MonkeyTest, testing::Values(SceneId::Splash), kNamedByScene);
INSTANTIATE_TEST_SUITE_P(SignedIn, MonkeyTest, testing::ValuesIn(kSignedInScenes), kNamedByScene);

}  // namespace
}  // namespace darov
