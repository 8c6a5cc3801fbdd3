#pragma once

#include <string>
#include <string_view>

#include "standin/request.h"

namespace darov::standin {

class GwangSelect;
class Server;
class Shop;
class Tables;

/// What has been said on this connection that the account and the table do not show.
struct Conversation {
    /// A login has not been asked for since the connection began, or since a verification.
    bool mayLogIn = true;
    /// The last answer asked for a nickname.
    bool nicknameAsked = false;
    /// The player has been seated since this connection began.
    bool hasSat = false;
    /// The player has asked to leave the table they were last seated at.
    bool leaveAsked = false;
    /// The ready requests that the client owes for the drawings of the table and the ends of hands.
    int readiesDue = 0;
    /// Those still due at the table the player asked to change from: they may cross the change on the wire, and are
    /// taken wherever the player sits when they arrive.
    int readiesCarried = 0;
    /// A card-open round has been dealt and not yet turned over.
    bool cardsDealt = false;
};

/// Holds the client to the protocol: each request must come in a state in which a server accepts it. The rules are
/// one table in referee.cpp.
class Referee {
public:
    Referee(Server& server, const Tables& tables, const Shop& shop, const GwangSelect& gwangSelect);

    /// False for a request that breaks a rule: it has been logged as an error and answered as a server would.
    bool admits(const Request& request);
    /// Of every reply, as it is sent.
    void replied(int code, std::string_view reply);
    void linkEnded() { talk_ = {}; }

    /// The state the rules look at, in words.
    std::string describe() const;

private:
    void heard(const Request& request);

    Server& server_;
    const Tables& tables_;
    const Shop& shop_;
    const GwangSelect& gwangSelect_;
    Conversation talk_;
};

}  // namespace darov::standin
