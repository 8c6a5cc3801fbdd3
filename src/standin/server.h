#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/host/date_time.h"
#include "platform/host/random.h"
#include "standin/account.h"
#include "standin/fields.h"
#include "standin/luck.h"
#include "standin/request.h"

namespace darov::standin {

class Feature;

/// The game without its sockets: routes requests to the features and holds what they share. Main thread only.
class Server {
public:
    using Handler = std::function<void(const Request&)>;

    /// `write` takes each reply's JSON text.
    Server(std::uint64_t seed, int utcOffsetSeconds, DateTime now, std::function<void(const std::string&)> write);
    ~Server();

    /// Features are told of events in the order they were added.
    template <class Kind, class... Args>
    Kind& add(Args&&... args) {
        features_.push_back(std::make_unique<Kind>(*this, std::forward<Args>(args)...));
        return static_cast<Kind&>(*features_.back());
    }

    /// The handler runs only for a signed-in player.
    void on(int code, Handler handler) { routes_[code] = {std::move(handler), true}; }
    void onBeforeLogin(int code, Handler handler) { routes_[code] = {std::move(handler), false}; }

    void send(int code, const Fields& fields = {});
    /// `watch` hears every reply, its code and its text, as it is sent.
    void watchReplies(std::function<void(int, std::string_view)> watch) { watch_ = std::move(watch); }

    void advanceTo(DateTime now);
    void handle(const Request& request);
    void signIn() { signedIn_ = true; }
    void signOut();
    bool signedIn() const { return signedIn_; }

    /// Whatever changes in it is saved by the end of the poll.
    Account& account() { return account_; }
    Random& random() { return random_; }
    Luck& luck() { return luck_; }

    DateTime now() const { return now_; }
    Day today() const;
    /// The local midnight that begins `day`.
    DateTime startOf(Day day) const;
    /// Rounded up; 0 for a time that has passed.
    std::int64_t secondsUntil(DateTime time) const;

private:
    struct Route {
        Handler handler;
        bool needsLogin = true;
    };

    Account account_;
    Random random_;
    Luck luck_;
    int utcOffsetSeconds_;
    DateTime now_;
    std::function<void(const std::string&)> write_;
    std::function<void(int, std::string_view)> watch_;
    bool signedIn_ = false;
    std::map<int, Route> routes_;
    std::vector<std::unique_ptr<Feature>> features_;
};

/// One corner of the game. It registers its request codes when it is made.
class Feature {
public:
    explicit Feature(Server& server) : server_(server) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    /// At every poll while the player is signed in, so it must be cheap.
    virtual void tick() {}
    /// The account has moved on to today from `previous`, which is 0 on its first day.
    virtual void beginDay(Day /*previous*/) {}
    /// The link was lost, the player logged out or is logging in anew, or the server is stopping.
    virtual void signedOut() {}

protected:
    template <class Self>
    void on(int code, void (Self::*method)(const Request&)) {
        server_.on(code, [this, method](const Request& request) { (static_cast<Self*>(this)->*method)(request); });
    }

    template <class Self>
    void on(int code, void (Self::*method)()) {
        server_.on(code, [this, method](const Request&) { (static_cast<Self*>(this)->*method)(); });
    }

    void send(int code, const Fields& fields = {}) const { server_.send(code, fields); }
    Server& server() const { return server_; }
    Account& account() const { return server_.account(); }
    Random& random() const { return server_.random(); }
    DateTime now() const { return server_.now(); }
    Day today() const { return server_.today(); }

private:
    Server& server_;
};

}  // namespace darov::standin
