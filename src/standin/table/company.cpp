/*
 * Fills and empties the computers' seats, lets them talk, and runs votes to throw somebody out.
 * Whatever should happen after a pause is put on the agenda, and since the table may have changed
 * by then, those events look at it again before they act. Changes are made to the shared
 * TableState first and then pushed as messages. At most one vote runs at a time, and a successful
 * one only marks its target, who leaves in betweenHands.
 */
#include "standin/table/company.h"

#include <algorithm>
#include <utility>

#include "standin/table/computer_player.h"
#include "standin/table/pace.h"

namespace darov::standin {
namespace {

constexpr int kFewestComputers = 2;

enum Phrase { Hello = 1, HurryUp, Tears, Laugh, Thanks, Sorry, GoEasy, Goodbye, Dare, Praise, Surprise, Anger };

}  // namespace

Company::Company(TableState& table, const TableScript& script, Agenda& agenda, Random& random, Push push,
                 std::function<void()> arrived)
    : table_(table),
      script_(script),
      agenda_(agenda),
      random_(random),
      push_(std::move(push)),
      arrived_(std::move(arrived)) {}

std::vector<int> Company::computerSeats() const {
    std::vector<int> seats;
    for (const int seat : kAllSeats) {
        if (table_.isComputer(seat)) seats.push_back(seat);
    }
    return seats;
}

// A scripted count is held between 1 and all seats but one, which leaves room for the player.
int Company::fewest() const {
    return std::clamp(script_.computers.value_or(kFewestComputers), 1, kSeats - 1);
}

bool Company::enoughToPlay() const {
    return std::ssize(computerSeats()) >= fewest();
}

void Company::gather(int computers) {
    for (int count = 0; count < computers; ++count) {
        if (const int seat = seatComputer(); seat != kNobody) maybeSay(0.3f, seat, {Hello});
    }
    sendForPlayers();
}

int Company::seatComputer() {
    auto order = seatsFrom(table_.playerSeat);
    // A scripted count also makes the seating predictable: free seats fill up in order, starting
    // from the player's.
    if (!script_.computers) random_.shuffle(order);
    for (const int seat : order) {
        if (table_.players[seat]) continue;
        table_.players[seat] = inventPlayer(table_, random_);
        const Money scripted = script_.money[seat];
        table_.betting.seats[seat] = {.money = scripted > 0 ? scripted : inventBankroll(table_.room, random_)};
        return seat;
    }
    return kNobody;
}

void Company::sendForPlayers() {
    if (enoughToPlay()) return;
    agenda_.after(random_.real(1.2f, 2.5f), [this] {
        // betweenHands can start a second chain of these events while one is still waiting.
        // Checking again here keeps the two from seating more than are needed.
        if (!enoughToPlay()) arrive();
        sendForPlayers();
    });
}

void Company::arrive() {
    const int seat = seatComputer();
    if (seat == kNobody) return;
    push_(messages::arrival(table_, seat));
    maybeSay(0.5f, seat, {Hello});
    arrived_();
}

void Company::depart(int seat) {
    table_.players[seat].reset();
    table_.betting.seats[seat] = {};
    table_.holdings[seat] = {};
    table_.result.seats[seat] = {};
    // countVotes reaches into the target's seat, so a vote must not outlast its target's stay.
    if (vote_ && vote_->target == seat) vote_.reset();
    push_(messages::departure(table_, seat));
}

void Company::betweenHands() {
    const bool restless = !script_.quiet && !script_.computers;
    for (const int seat : computerSeats()) {
        const bool broke = table_.money(seat) <= table_.betting.seed;
        if (broke || table_.players[seat]->votedOut || (restless && random_.chance(0.04f))) depart(seat);
    }
    sendForPlayers();
    // This newcomer comes even if there are enough already; arrive does nothing when the table is
    // full.
    if (restless && random_.chance(0.25f)) agenda_.after(random_.real(1, 15), [this] { arrive(); });
    remarkOnResult();

    if (auto seats = computerSeats(); !script_.quiet && seats.size() >= 3 && random_.chance(0.02f)) {
        random_.shuffle(seats);
        proposeKick(seats[0], seats[1]);
    }
}

void Company::say(int seat, int phrase) {
    push_({3041, {{"seat", seat}, {"chat", phrase}}});
    const auto listeners = computerSeats();
    // Only the player's words get an answer, so computers cannot keep each other talking for ever.
    if (seat != table_.playerSeat || listeners.empty()) return;

    const int listener = random_.pick(listeners);
    switch (phrase) {
        case Hello:
        case Goodbye: maybeSay(0.8f, listener, {phrase}); break;
        case HurryUp:
        case Anger: maybeSay(0.5f, listener, {Sorry, Laugh}); break;
        case Praise: maybeSay(0.6f, listener, {Thanks}); break;
        default: maybeSay(0.3f, listener, {Laugh, Surprise});
    }
}

void Company::maybeSay(float probability, int seat, std::initializer_list<int> phrases) {
    if (script_.quiet || !table_.isComputer(seat) || !random_.chance(probability)) return;
    // The phrase is picked now because the list does not outlive the call. The seat may be vacated
    // during the pause, hence the second check.
    agenda_.after(random_.real(1.2f, 2.5f), [this, seat, phrase = random_.pick(phrases)] {
        if (table_.isComputer(seat)) say(seat, phrase);
    });
}

void Company::remarkOnBet(int seat, Bet bet) {
    if (bet != Bet::Half && bet != Bet::Ddadang) return;
    if (table_.betting.firstRound) return;
    maybeSay(0.08f, seat, {Dare});
    // The turn is taken to be the seat that has to answer, so the bet must have been placed before
    // this is called.
    if (const int next = table_.betting.turn; next != kNobody) maybeSay(0.08f, next, {GoEasy, Surprise});
}

void Company::remarkOnResult() {
    for (const int seat : kAllSeats) {
        if (seat == table_.result.winner) {
            maybeSay(0.15f, seat, {Thanks, Laugh, Sorry});
        } else if (table_.result.seats[seat].shown) {
            maybeSay(0.1f, seat, {Tears, Praise, Anger});
        }
    }
}

void Company::proposeKick(int proposer, int target) {
    if (target == proposer || !table_.players[target]) return;
    const int player = table_.playerSeat;
    // Only the player is told of a refusal; a computer's proposal is dropped silently and costs
    // nothing.
    if (vote_ || (proposer == player && table_.kickVotesLeft == 0)) {
        if (proposer == player) push_({3081, {{"seat", target}, {"vote", false}}});
        return;
    }

    if (proposer == player) --table_.kickVotesLeft;
    // The player has a say only when neither proposing nor targeted. Otherwise the count starts
    // with a yes on the player's side, and the computers decide.
    vote_ = {++votesHeld_, proposer, target, proposer != player && target != player};
    if (vote_->awaitsPlayer) {
        push_({3071, {{"seat", target}}});
        // Without an answer from the player this count comes due and takes the silence for a no.
        countVotesAfter(pace::kKickVote + 1, false);
    } else {
        countVotesAfter(random_.real(2, 4), true);
    }
}

void Company::playerVotes(bool agrees) {
    // Clearing the flag makes the first answer the only one that counts.
    if (vote_ && std::exchange(vote_->awaitsPlayer, false)) countVotesAfter(0.5, agrees);
}

void Company::countVotesAfter(double seconds, bool playerAgrees) {
    agenda_.after(seconds, [this, number = vote_->number, playerAgrees] {
        // An earlier event may have ended this vote, and another may have begun since; the number
        // tells them apart.
        if (vote_ && vote_->number == number) countVotes(playerAgrees);
    });
}

void Company::countVotes(bool playerAgrees) {
    // The vote is taken out first, or the counter-proposal below would be refused as a second one.
    const KickVote vote = *std::exchange(vote_, std::nullopt);
    bool unanimous = playerAgrees;
    for (const int seat : computerSeats()) {
        if (seat == vote.target || seat == vote.proposer) continue;
        // One no is enough to fail. Unscripted, two computers asked about another computer agree
        // with a chance of 0.8 * 0.8 = 0.64, about the player with 0.25.
        unanimous &= script_.agreeToKick.value_or(random_.chance(vote.target == table_.playerSeat ? 0.5f : 0.8f));
    }
    table_.players[vote.target]->votedOut |= unanimous;
    push_({3081, {{"seat", vote.target}, {"vote", unanimous}}});

    // Whoever survives the player's proposal may return the favour.
    if (!unanimous && vote.proposer == table_.playerSeat && !script_.quiet && random_.chance(0.4f)) {
        maybeSay(1, vote.target, {Anger});
        proposeKick(vote.target, table_.playerSeat);
    }
}

}  // namespace darov::standin
