#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/date_time.h"
#include "standin/account.h"
#include "standin/luck.h"
#include "standin/request.h"

namespace darov::standin {

class Tables;

struct Options {
    /// Where the account and the photos are kept. Empty keeps nothing.
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// 0 picks a free port.
    int gamePort = 0;
    int webPort = 0;
    /// Decides when a day begins.
    int utcOffsetSeconds = 9 * 3600;
    /// Where the baked pictures are. Empty for the folder beside the programs.
    std::string assetDirectory;
    /// The five diamond packs, then the three chance offers.
    std::vector<std::string> oneStoreProductIds;
    /// Hears the account's path when it first cannot be written; the writes go on being tried.
    std::function<void(const std::string&)> onSaveFailed;
};

/// What a client must be told to reach the stand-in.
struct Addresses {
    std::string serverIp;
    int serverPort = 0;
    std::string webHost;
    std::string photoBase;
    std::string statusUrl;
    std::string relayBase;
};

/// The text-message code that the verification relay accepts.
inline constexpr std::string_view kVerificationCode = "123456";

/// The least server that lets every screen run: one player, on loopback. Use it from one thread.
class StandIn {
public:
    /// Throws if a port is taken.
    StandIn(const Options& options, std::function<DateTime()> clock);
    ~StandIn();

    /// Does all the game's work without blocking. Call it before each frame.
    void poll();

    const Addresses& addresses() const;

    /// May be changed at any time; the client hears of it with the next reply that carries the value.
    Account& account();
    /// Replaces the account with Account::returningPlayer, today's missions and special chance included.
    Account& makeReturningPlayer();
    Day today() const;
    Luck& luck();
    /// For arranging and inspecting the table; see standin/table/tables.h.
    Tables& tables();

    bool connected() const;
    bool signedIn() const;
    /// The latest thousand requests, oldest first.
    const std::deque<Request>& requests() const;
    /// Of all the requests there have been.
    int countOf(int code) const;
    /// Null if the log holds none.
    const Request* lastRequest(int code) const;

    /// Sends one message as it stands; the closing backquote is added.
    void push(std::string_view message);
    void dropLink();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace darov::standin
