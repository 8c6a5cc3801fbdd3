/*
 * Joins the socket link, the web site, the account file, the game server and the referee into one
 * object driven by poll(). A line from the link is parsed, logged and counted, put to the referee
 * and, if admitted, handled by the server. Replies are queued on the link and shown to the referee
 * as they are made, then flushed together when the poll ends. The web site's news is picked up
 * between reading the lines and handling them.
 */
#include "standin/stand_in.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/host/log.h"
#include "standin/account_file.h"
#include "standin/features/card_open.h"
#include "standin/features/gwang_select.h"
#include "standin/features/jackpots.h"
#include "standin/features/jewel_mine.h"
#include "standin/features/limits.h"
#include "standin/features/lobby.h"
#include "standin/features/login.h"
#include "standin/features/mailbox.h"
#include "standin/features/missions.h"
#include "standin/features/profile.h"
#include "standin/features/roulette.h"
#include "standin/features/shop.h"
#include "standin/features/vault.h"
#include "standin/link.h"
#include "standin/referee.h"
#include "standin/table/tables.h"
#include "standin/web/site.h"

namespace darov::standin {
namespace {

constexpr std::size_t kRequestsKept = 1000;

// An empty folder must stay an empty path: joined as usual, it would name a file at the root.
std::string inFolder(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string() : fmt::format("{}/{}", folder, name);
}

Addresses addressesAt(int gamePort, int webPort) {
    const std::string web = fmt::format("http://127.0.0.1:{}", webPort);
    return {"127.0.0.1", gamePort, web, web + "/photos/", web, web};
}

}  // namespace

struct StandIn::Parts {
    Parts(const Options& options, std::function<DateTime()> readClock)
        : clock(std::move(readClock)),
          accountFile(inFolder(options.dataDirectory, "stand-in-account.json"), options.onSaveFailed),
          utcOffsetSeconds(options.utcOffsetSeconds),
          link(options.gamePort),
          site(options.webPort, options.assetDirectory, inFolder(options.dataDirectory, "stand-in-photos")),
          addresses(addressesAt(link.port(), site.port())),
          server(options.seed, options.utcOffsetSeconds, clock(),
                 [this](const std::string& reply) { link.queue(reply + '`'); }),
          profile(server.add<Profile>()) {
        // Profile is made before the account is loaded, the other features after it.
        if (!options.dataDirectory.empty()) server.account() = accountFile.load();
        server.add<Login>();
        server.add<Lobby>();
        server.add<Mailbox>();
        server.add<Missions>();
        server.add<Vault>();
        const Shop& shop = server.add<Shop>(options.oneStoreProductIds);
        server.add<Limits>();
        server.add<Roulette>();
        server.add<CardOpen>();
        server.add<JewelMine>();
        const GwangSelect& gwangSelect = server.add<GwangSelect>();
        // The jackpots are an argument, so they are added first: they hear of events before the
        // tables and are destroyed after them.
        tables = &server.add<Tables>(server.add<Jackpots>());
        // An optional, because the referee holds references to features that exist only from here
        // on. It must be filled before the watcher below uses it.
        referee.emplace(server, *tables, shop, gwangSelect);
        server.watchReplies([this](int code, std::string_view reply) { referee->replied(code, reply); });
        advance();
    }

    void advance() {
        guarded("the stand-in's clock", [this] { server.advanceTo(clock()); });
        site.setLocalTime(server.now().plusSeconds(utcOffsetSeconds));
    }

    void hearFromSite() {
        if (site.takeVerification()) server.account().needsVerification = false;
        if (const auto id = site.takeUpload()) profile.photoUploaded(*id);
    }

    void handle(const std::string& line) {
        const auto request = Request::parse(line);
        // An unreadable line is neither logged nor counted.
        if (!request) return referee->cannotRead(line);
        // Only the log is cut to the latest requests; the counts go on, so countOf() can exceed
        // what requests() still holds.
        if (requests.size() == kRequestsKept) requests.pop_front();
        requests.push_back(*request);
        ++counts[request->code];
        // Copied before the request is served, as serving it may change the account's id; the
        // photo is then carried from the old id to the new. An empty id had none to carry.
        const std::string signedInAs = server.account().id;
        guarded("a stand-in request", [&] {
            // A refused request is in the log and the counts all the same.
            if (referee->admits(*request)) server.handle(*request);
        });
        if (!signedInAs.empty()) site.carryPhoto(signedInAs, server.account().id);
    }

    // The referee forgets last, so that anything the features reply while signing out is forgotten
    // too.
    void endLink() {
        link.drop();
        server.signOut();
        referee->linkEnded();
    }

    void save(std::optional<DateTime> now) { accountFile.save(server.account(), now); }

    std::function<DateTime()> clock;
    AccountFile accountFile;
    int utcOffsetSeconds;
    Link link;
    Site site;
    Addresses addresses;
    // Declared after the link, so it is destroyed while the link its replies go to still exists.
    Server server;
    Profile& profile;
    Tables* tables = nullptr;
    std::optional<Referee> referee;
    std::deque<Request> requests;
    std::map<int, int> counts;
};

StandIn::StandIn(const Options& options, std::function<DateTime()> clock)
    : parts_(std::make_unique<Parts>(options, std::move(clock))) {}

// Takes in an upload or a verification that came since the last poll, so that the last save
// includes it.
StandIn::~StandIn() {
    parts_->hearFromSite();
    parts_->endLink();
    parts_->save(std::nullopt);
}

void StandIn::poll() {
    Parts& parts = *parts_;
    parts.advance();
    // A client that has been replaced leaves a newcomer to be heard at once.
    for (int clients = 0; clients < 2; ++clients) {
        const Link::Arrivals arrivals = parts.link.receive();
        // After reading: a login that follows a verification must find it done.
        parts.hearFromSite();
        for (const std::string& line : arrivals.lines) parts.handle(line);
        // Lines that came before the link ended are handled first, under the old sign-in. The
        // second pass then starts signed out, with the referee's memory empty.
        if (!arrivals.ended) break;
        parts.endLink();
    }
    // Comes after all handling, so that this poll's changes are in the account it is given, and
    // before the replies leave.
    parts.save(parts.clock());
    parts.link.flush();
    parts.referee->flushed();
}

const Addresses& StandIn::addresses() const {
    return parts_->addresses;
}

Account& StandIn::account() {
    return parts_->server.account();
}

Account& StandIn::makeReturningPlayer() {
    // Moves the clock on first, so that today() is right even if midnight has passed since the
    // last poll.
    parts_->advance();
    account() = Account::returningPlayer(today());
    // Begins the day for the features if the new account's day is not today.
    parts_->advance();
    return account();
}

Day StandIn::today() const {
    return parts_->server.today();
}

Luck& StandIn::luck() {
    return parts_->server.luck();
}

Tables& StandIn::tables() {
    return *parts_->tables;
}

bool StandIn::connected() const {
    return parts_->link.connected();
}

bool StandIn::signedIn() const {
    return parts_->server.signedIn();
}

const std::deque<Request>& StandIn::requests() const {
    return parts_->requests;
}

int StandIn::countOf(int code) const {
    const auto count = parts_->counts.find(code);
    return count == parts_->counts.end() ? 0 : count->second;
}

const Request* StandIn::lastRequest(int code) const {
    // Searches from the newest back. The pointer holds until that request drops out of the log.
    const auto found = std::ranges::find(requests().rbegin(), requests().rend(), code, &Request::code);
    return found == requests().rend() ? nullptr : &*found;
}

// Unlike a reply, it leaves at once, along with whatever is already queued. It bypasses
// Server::send(), so the referee has to be told here; a message without a whole-number code is
// sent but not reported.
void StandIn::push(std::string_view message) {
    parts_->link.queue(std::string(message) + '`');
    parts_->link.flush();
    // The rules hear of it as of any reply.
    const auto json = nlohmann::json::parse(message, nullptr, false);
    if (json.is_object() && json.contains("code") && json["code"].is_number_integer()) {
        parts_->referee->replied(json["code"].get<int>(), message);
    }
}

void StandIn::dropLink() {
    parts_->endLink();
}

}  // namespace darov::standin
