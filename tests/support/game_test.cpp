/*
 * Owns the game under test and the driver and scripted peer around it. Each launch ends the run
 * before it, while the options and the data directory carry over.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include "platform/audio/audio.h"
#include "platform/draw/catalogue.h"
#include "support/scripted_peer.h"
#include "support/shortcuts.h"

namespace darov {

GameTest::GameTest() {
    options.host.dataDir = dataDir();
}

GameTest::~GameTest() {
    quit();
}

void GameTest::quit() {
    // Each run that ends, by relaunch or destructor, must have found all its catalogue entries.
    if (application_) EXPECT_THAT(host().catalogue().missing(), testing::IsEmpty());
    // The driver uses the application's host, so it goes first.
    driver_.reset();
    peer_.reset();
    application_.reset();
    requestsSeen_.clear();
}

void GameTest::launch() {
    quit();
    application_.emplace(options);
    driver_.emplace(application_->host());
    if (options.usesStandIn()) server().luck().noNews = true;
    drive().frame();
}

ScriptedPeer& GameTest::launchWithScriptedPeer() {
    options.given.insert("server");
    launch();
    // launch() drops any earlier peer, so the new one is made after it and its port is set last.
    peer_ = std::make_unique<ScriptedPeer>();
    setServerPort(peer_->port());
    return *peer_;
}

void GameTest::setServerPort(int port) {
    const_cast<Deployment&>(Deployment::Instance()).serverPort = port;
}

standin::Account& GameTest::account() {
    if (application_) return server().account();
    launch();
    return server().makeReturningPlayer();
}

void GameTest::enterLobby() {
    // A scripted peer replaces the server that holds the account.
    if (!peer_) account();
    logIn(drive());
    drive().wait(1);
}

void GameTest::enter(SceneId scene) {
    enterLobby();
    openScene(drive(), scene);
    drive().wait(0.5);
}

void GameTest::untilScene(SceneId scene) {
    drive().untilScene(sceneName(scene));
}

standin::Request GameTest::untilRequest(int code) {
    // Remembers the count per code, so a request that came before the call still satisfies it
    // once. If two came, the latest is returned and both count as seen.
    int& seen = requestsSeen_[code];
    drive().until([&] { return server().countOf(code) > seen; }, fmt::format("request {}", code));
    seen = server().countOf(code);
    return *server().lastRequest(code);
}

bool GameTest::heard(std::string_view sound) const {
    const auto& history = host().audio().history();
    return std::ranges::find(history, sound) != history.end();
}

}  // namespace darov
