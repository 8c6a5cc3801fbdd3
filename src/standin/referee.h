#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/date_time.h"
#include "standin/request.h"
#include "standin/table/betting.h"

namespace darov::standin {

class GwangSelect;
class Server;
class Shop;
class Tables;

/// A ready request that the client will send, and when it would be too late for it.
struct ReadyDue {
    DateTime granted;
    DateTime lapses;
    /// Until then the client shows the hand's end that owes it, which a pause or a snapshot only brings forward.
    DateTime shownUntil;

    /// The client's clock stood still this long since it was granted.
    void putOff(double seconds) {
        lapses = lapses.plusSeconds(seconds);
        shownUntil = shownUntil.plusSeconds(seconds);
    }
};

/// What has been said on this connection that the account and the table do not show.
struct Conversation {
    /// A login has not been asked for since the connection began, or since a verification.
    bool mayLogIn = true;
    /// The last answer asked for a nickname.
    bool nicknameAsked = false;
    /// Log-outs the client owes for the verifications it was told to make.
    int logOutsDue = 0;
    /// The player has been seated since this connection began.
    bool hasSat = false;
    /// The player has asked to leave the table they were last seated at.
    bool leaveAsked = false;
    /// A change of tables has been asked for: what the client sends until it hears the answer may cross it.
    bool changeAsked = false;
    /// Until then the client may still be showing a table that it has left.
    DateTime leavingUntil;
    std::vector<ReadyDue> readies;
    /// How long after a pause the client asks for the next hand, for the last hand's end; 0 for never.
    double readyAfterPause = 1;
    /// What it was before a reply that came while the client was paused: the client reads those only after it
    /// resumes, one a frame.
    double readyAfterPauseBefore = 1;
    bool changedWhilePaused = false;
    /// What it was before the last reply that changed it, and when that went out.
    double readyAfterPauseLast = 1;
    DateTime readyAfterPauseSetAt;
    bool paused = false;
    DateTime pausedAt;
    DateTime resumedAt;
    DateTime dealtAt;
    DateTime snapshotAt;
    DateTime saidAt;
    std::array<DateTime, 5> seatLeftAt{};
    /// When the table last shown was drawn.
    DateTime seatedAt;
    /// The client has not yet started the table it was last sent: its start begins with a keep-alive.
    bool tableUnseen = false;
    /// The player's turn as the client was last told of it, and when.
    std::optional<Betting> turnTold;
    DateTime turnToldAt;
    /// The player was asked to vote, and has not.
    bool voteAsked = false;
    DateTime voteAskedAt;
    DateTime spunAt;
    /// The mails that the last taking of all took, since the box was last opened.
    std::set<std::int64_t> takenByAll;
    /// A card-open round has been dealt and not yet turned over.
    bool cardsDealt = false;
    /// The requests read since the last replies went out, which the client sent without having seen those.
    std::map<int, int> unanswered;
};

/// Holds the client to the protocol: each request must come in a state in which a server accepts it. The rules are
/// one table in referee.cpp.
class Referee {
public:
    Referee(Server& server, const Tables& tables, const Shop& shop, const GwangSelect& gwangSelect);

    /// False for a request that breaks a rule: it has been logged as an error and answered as a server would. A
    /// late ready is served all the same.
    bool admits(const Request& request);
    /// A line that is no request at all.
    void cannotRead(std::string_view line);
    /// Of every reply, as it is sent.
    void replied(int code, std::string_view reply);
    /// The replies so far have gone out.
    void flushed() { talk_.unanswered.clear(); }
    void linkEnded() { talk_ = {}; }

    /// The state the rules look at, in words.
    std::string describe() const;

private:
    void heard(const Request& request);
    /// After `shown` seconds of a hand's end, if any, and `seconds` more.
    void owesReady(double seconds, double shown = 0);
    void handEnded();
    void setReadyAfterPause(double seconds);
    /// The client has started the table it was sent: what it owes for the drawing is counted from now.
    void tableShown();
    /// The client stops showing a hand's end, if it was; true if so.
    bool cutShort();

    Server& server_;
    const Tables& tables_;
    const Shop& shop_;
    const GwangSelect& gwangSelect_;
    Conversation talk_;
};

}  // namespace darov::standin
