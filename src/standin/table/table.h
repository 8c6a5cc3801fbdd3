#pragma once

#include "standin/features/jackpots.h"
#include "standin/server.h"
#include "standin/table/company.h"

namespace darov::standin {

/// Whether a block, or the player's own loss limit, forbids play in this room.
bool isBarredFrom(const Room& room, Server& server);

/// The course of play at the table where the player sits. It exists only for as long as they do.
class Table {
public:
    /// Seats the player among that many computer players and tells the client.
    Table(Server& server, Jackpots& jackpots, TableScript& script, Room room, int computers);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableState& state() const { return state_; }
    Company& company() { return company_; }
    const Company& company() const { return company_; }
    /// The player can play no further hand here and has not left by themselves.
    bool evicted() const { return evicted_; }

    void advance(double seconds) { agenda_.advance(seconds); }

    // The player's moves. One that is out of turn, or names a card they do not hold, is ignored.
    void ready();
    void bet(Bet wish);
    void showCard(int card);
    void playPair(Pair pair);
    void answerRegame(bool joins);

    /// A paused client is still told everything, but no hand starts without it.
    void pause() { paused_ = true; }
    void resume();
    void sendSnapshot();
    void sendSeatInformation(int seat);

    /// The player gets up, which loses them any hand they are in.
    void forfeit();
    /// The player is gone: finishes the hand at once, as their silence would. An all-in can still win.
    void playOut();

private:
    /// Schedules the hand's next step in place of any other, and never in the middle of the client's animations.
    void nextStep(double seconds, std::function<void()> step);
    double secondsBusy() const { return std::max(0.0, busyUntil_ - agenda_.now()); }

    bool mayStart() const;
    void startWhenDue();
    void start();
    void collectAntes();
    void dealCards();
    void beginDeal();

    void awaitChoices(double shownIn, double allowed);
    void chooseFor(int seat);
    bool hasChosen(int seat) const;
    void chose(int seat);
    void turnUpOpenCards();

    void beginTurn(double allowed);
    Bet computerBet();
    void makeBet(Bet bet);
    void endRound();
    void dealLastCard();
    void askForFinalPairs();
    void beginShowdown();

    void finishDeal();
    void payJackpot();
    void record(bool won);
    bool recharge();
    void offerRegame();
    void answerOffer(int seat, bool joins);

    double secondsLeftToShow() const;
    Money& wallet() const;
    void updateWallet();
    void loadWallet();
    void push(const messages::Message& message);
    void reply(const messages::Message& message) { server_.send(message.code, message.fields); }
    int me() const { return state_.playerSeat; }

    Server& server_;
    Jackpots& jackpots_;
    TableScript& script_;
    TableState state_;
    Agenda agenda_;
    Company company_;

    int step_ = 0;
    /// When the client will have shown all that it has been sent.
    double busyUntil_ = 0;
    /// When the table acts for the seat it is waiting for.
    double deadline_ = 0;
    /// The player's money as the account last heard of it.
    Money booked_ = 0;
    bool cleared_ = true;
    bool ready_ = false;
    bool paused_ = false;
    /// Nothing is sent: the player is not there to hear it.
    bool muted_ = false;
    bool evicted_ = false;
};

}  // namespace darov::standin
