#pragma once

#include <optional>

#include "standin/table/seats.h"

namespace darov::standin {

/// In the order of their request codes.
enum class Bet { Check, Pping, Ddadang, Half, Quarter, Call, Die };

struct Bettor {
    Money money = 0;
    /// In the pot from this hand, its re-games included.
    Money staked = 0;
    /// Can still win the pot.
    bool live = false;

    // Of the running round.
    std::optional<Bet> lastBet;
    int raises = 0;

    bool allIn() const { return live && money == 0; }
};

/// The money on the table and whose turn it is.
struct Betting {
    PerSeat<Bettor> seats;
    Money seed = 0;
    /// The most that the law lets one player stake on a hand.
    Money cap = 0;
    /// What late joiners of a re-game paid beyond matching the stakes. It goes to the winner.
    Money fees = 0;

    /// The round on the first cards, in which the first bettor must bet half or fold, and each may raise only once.
    bool firstRound = false;
    /// Somebody has done something other than fold in this round.
    bool opened = false;
    /// A raise was cut down to what the others can pay.
    bool overBetting = false;
    int first = 0;
    /// kNobody once the round is over.
    int turn = kNobody;
};

Money pot(const Betting& betting);
Money highestStake(const Betting& betting);
int liveCount(const Betting& betting);
/// What the seat must add to stay in; 0 for kNobody.
Money toCall(const Betting& betting, int seat);
bool capReached(const Betting& betting);
/// All-in for less than the others have staked.
bool playsSidePot(const Betting& betting, int seat);

/// Moves money from the seat into the pot.
void stake(Betting& betting, int seat, Money amount);

/// Leaves the turn with nobody when all-ins or the cap leave nothing to decide.
void beginRound(Betting& betting, bool firstRound);

// The rest concern the seat whose turn it is.
bool isLegal(const Betting& betting, Bet bet);
/// A raise that was reserved in advance may be out of date by its turn, and then stands for staying in.
std::optional<Bet> closestLegal(const Betting& betting, Bet wish);
Money costOf(const Betting& betting, Bet bet);
/// Makes a legal bet, passes the turn on and returns the cost.
Money place(Betting& betting, Bet bet);

}  // namespace darov::standin
