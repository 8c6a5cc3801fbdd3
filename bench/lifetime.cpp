// What starting, changing scenes and playing for hours cost.

#include <array>
#include <map>

#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench.h"
#include "standin/stand_in.h"
#include "standin/table/tables.h"
#include "support/shortcuts.h"
#include "support/start_up_road.h"
#include "support/table_player.h"

namespace darov::bench {
namespace {

constexpr double kMegabyte = 1 << 20;

struct ChildRun {
    double millisecondsToFirstLine = 0;
    double peakMegabytes = 0;
};

ChildRun runChild(std::string program, std::string argument) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    bool spoke = false;
    const double milliseconds = millisecondsOf([&] {
        const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
        close(ends[1]);
        char letter = 0;
        spoke = started && read(ends[0], &letter, 1) == 1;
    });
    int status = 1;
    rusage usage{};
    if (spoke) wait4(child, &status, 0, &usage);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) throw std::runtime_error(program + " failed");
    return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

/// Times each change of scene: the frame that builds the new one, and its first drawing.
class LoadTimer : public Behaviour {
public:
    explicit LoadTimer(Game& game) : game_(game) {}

    /// Call when the scene has become active, which is right after that frame.
    void drawFirstFrame() {
        game_.draw();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - began_;
        samples[std::string(host().sceneName())].push_back(taken.count());
    }

    std::map<std::string, std::vector<double>> samples;

private:
    void onSceneEnd() override { began_ = std::chrono::steady_clock::now(); }

    Game& game_;
    std::chrono::steady_clock::time_point began_;
};

/// From the splash scene through every other, staying a moment in each.
void tour(Game& game, const std::function<void()>& arrived) {
    const auto linger = [&](double seconds) {
        for (int i = 0; i < 4; ++i) {
            game.drive.wait(seconds / 4);
            game.draw();
        }
    };
    const auto stay = [&] {
        arrived();
        linger(activeScene() == SceneId::Table ? 8 : 1);
    };
    linger(2);
    for (const SceneId scene : {SceneId::SignIn, SceneId::Loading}) {
        game.drive.untilScene(sceneName(scene));
        stay();
    }
    game.application.standIn()->makeReturningPlayer();
    acceptTerms(game.drive);
    touchTitle(game.drive);
    stay();
    for (const SceneId scene : kSignedInScenes) {
        if (scene == SceneId::Lobby) continue;
        openScene(game.drive, scene);
        stay();
        game.signIn();
        stay();
    }
}

double liveMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

}  // namespace

void runTour() {
    Game game;
    game.drive.frame();
    game.draw();
    fmt::print("drawn\n");
    std::fflush(stdout);
    tour(game, [] {});
}

StartFigures measureStart(const std::string& program) {
    std::vector<double> time, memory;
    for (int i = 0; i < 3; ++i) {
        const ChildRun bare = runChild(program + "-bare", "");
        const ChildRun game = runChild(program, "--tour");
        time.push_back(game.millisecondsToFirstLine - bare.millisecondsToFirstLine);
        memory.push_back(game.peakMegabytes - bare.peakMegabytes);
    }
    return {median(time), median(memory)};
}

// Each tour is a fresh game, so every scene is loaded cold; of the three, its middle time counts.
double measureSlowestSceneLoad() {
    std::map<std::string, std::vector<double>> slowest;
    for (int i = 0; i < 3; ++i) {
        Game game;
        LoadTimer timer(game);
        game.drive.frame();
        game.draw();
        tour(game, [&] { timer.drawFirstFrame(); });
        for (const auto& [scene, samples] : timer.samples) slowest[scene].push_back(std::ranges::max(samples));
    }
    double worst = 0;
    for (const auto& [scene, samples] : slowest) {
        fmt::print(stderr, "{:<22}{:>9.1f} ms to load\n", scene, median(samples));
        worst = std::max(worst, median(samples));
    }
    return worst;
}

// Nothing is drawn: a software driver keeps its textures on the heap, where a rare picture would pass for a leak.
double measureGrowth() {
    Game game;
    game.drive.frame();
    standin::StandIn& server = *game.application.standIn();
    // Enough to sit through any run of bad luck.
    server.makeReturningPlayer().money = 1'000'000'000'000;
    logIn(game.drive);
    openScene(game.drive, SceneId::Table, "threeCard_2");

    TablePlayer player(game.drive, TablePlayer::Style::Steady);
    const auto showdown = [&] {
        const standin::TableState* table = server.tables().state();
        if (!table) throw std::runtime_error("the player has left the table");
        return table->phase == standin::Phase::Showdown;
    };
    double afterHundred = 0;
    for (int hand = 1; hand <= 1000; ++hand) {
        player.playUntil(std::not_fn(showdown), "a hand");
        player.playUntil(showdown, "its end");
        if (hand == 100) afterHundred = liveMegabytes();
    }
    return liveMegabytes() - afterHundred;
}

}  // namespace darov::bench
