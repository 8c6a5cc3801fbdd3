#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "standin/link.h"
#include "standin/stand_in.h"
#include "support/test_environment.h"

namespace darov::standin {

using Json = nlohmann::json;
using Members = std::map<std::string, std::string>;

/// A stand-in on a clock of its own, and a hand-written client on a real socket.
class Visitor : public TestEnvironment {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    Visitor() { restart(); }

    /// Stops the stand-in, if one runs, and starts one on the same folder.
    void restart();
    void connect();
    /// As a returning player.
    Account& enter();
    /// On a new connection if this one has been logged in.
    Json logIn();

    void write(std::string_view bytes);
    static std::string line(int code, const Members& members = {});
    void tell(int code, const Members& members = {});
    /// The next message, or null once the link has ended.
    Json hear();
    Json ask(int code, const Members& members = {});
    int codeFor(int code, const Members& members = {}) { return ask(code, members).value("code", -1); }
    void pass(double seconds);

    Account& account() { return standIn->account(); }
    /// Empties the mailbox, and returns the sum of one kind of reward that was in it.
    std::int64_t mailed(Reward reward);

    /// 2025-03-05, a Wednesday, at 10:00 local time.
    DateTime time = DateTime::fromEpochMilliseconds(1'741'136'400'000);
    Options options{.dataDirectory = dataDir()};
    std::unique_ptr<StandIn> standIn;

private:
    Socket socket_;
    std::string unread_;
    bool loggedIn_ = false;
};

}  // namespace darov::standin
