/*
 * Runs the hands at one table as a chain of timed steps on `agenda_`. startWhenDue begins a hand,
 * beginDeal leads into choices or betting, endRound picks the next stage, and finishDeal settles
 * and comes back to startWhenDue, with a re-game offer in between if the pot was carried over. The
 * hand has one valid step at a time through nextStep, while the computers' choices and re-game
 * answers are timed beside it. The player's money is kept at the seat, and updateWallet books its
 * changes to the account.
 */
#include "standin/table/table.h"

#include <algorithm>
#include <utility>

#include "platform/host/log.h"
#include "standin/features/career.h"
#include "standin/table/computer_player.h"
#include "standin/table/pace.h"
#include "standin/table/settlement.h"
#include "table/rules/jokbo_grade.h"

namespace darov::standin {
namespace {

constexpr Money kStakeCap = 150'000'000'000;
constexpr Money kUserRoomStakeCap = 7'500'000'000;

// Wins and losses are not copied; sendSeatInformation reads them from the account.
Player playerOf(const Account& account) {
    return {.id = account.id,
            .nickname = account.nickname,
            .avatar = account.avatar,
            .voice = account.voice,
            .allIns = account.allIns};
}

HandRecord::Special specialOf(Pair pair) {
    switch (gradeOf(pair)) {
        case JokboGrade::kPairCatcher: return HandRecord::Special::DdaengCatcher;
        case JokboGrade::kInspector: return HandRecord::Special::Inspector;
        case JokboGrade::kBright38: return HandRecord::Special::BestBrights;
        default: return HandRecord::Special::None;
    }
}

bool holds(const Holding& holding, int card) {
    return std::ranges::count(holding.cards, card) > 0;
}

}  // namespace

bool isBarredFrom(const Room& room, Server& server) {
    const Account& account = server.account();
    // The legal block is on game money alone.
    return std::max(account.lossBlockEnd, account.exclusionEnd) > server.now() ||
           (!room.starChips && isBlocked(server));
}

Table::Table(Server& server, Jackpots& jackpots, TableScript& script, Room room, int computers)
    : server_(server),
      jackpots_(jackpots),
      script_(script),
      state_{.room = room},
      company_(
          state_, script, agenda_, server.random(), [this](const auto& message) { push(message); },
          [this] { startWhenDue(); }) {
    Random& random = server.random();
    // The argument of value_or is worked out first, so a number is drawn even when the script
    // names the seat.
    state_.playerSeat = script.playerSeat.value_or(random.between(0, kSeats - 1));
    state_.players[me()] = playerOf(server.account());
    state_.betting.seed = room.seed();
    state_.betting.cap = room.userMade() ? kUserRoomStakeCap : kStakeCap;
    state_.betting.first = script.firstSeat.value_or(random.between(0, kSeats - 1));
    // Needs the player's seat to be chosen, since that is where the money goes.
    loadWallet();
    company_.gather(computers);

    // Now and then the player comes upon a hand that is being played.
    const bool midHand = script.joinMidHand.value_or(!script.quiet && random.chance(0.25f));
    if (midHand && computers >= 2) {
        // The deal happened before the player came.
        muted_ = true;
        // `ready_` is still false here, so the player pays no ante and watches, which is why two
        // computers are needed.
        collectAntes();
        beginDeal();
        muted_ = false;
    }
    jackpots.watch(room.game);
    reply(messages::entry(state_));
}

// Each call raises `step_`, and a step runs only if its number is still the latest, so older ones
// come due without effect. A delay of 0.3 with 2 seconds of animation left becomes 2.
void Table::nextStep(double seconds, std::function<void()> step) {
    agenda_.after(std::max(seconds, secondsBusy()), [this, number = ++step_, run = std::move(step)] {
        if (number == step_) run();
    });
}

// Starting a hand

void Table::ready() {
    if (state_.phase != Phase::Waiting) return;
    ready_ = true;
    startWhenDue();
}

bool Table::mayStart() const {
    // `cleared_` stays false while the client shows a result.
    if (state_.phase != Phase::Waiting || !cleared_) return false;
    // A pause holds back a new hand but not a re-game, whose pot is already staked.
    if (!state_.regame) return ready_ && !paused_ && company_.enoughToPlay();

    const bool offerOpen = std::ranges::any_of(kAllSeats, [&](int seat) {
        const Money fee = state_.result.seats[seat].regameFee;
        // The client does not answer an offer that the player cannot pay.
        return fee > 0 && (seat != me() || fee < state_.money(seat));
    });
    // A player who is out of the re-game need not be ready for it.
    return !offerOpen && (ready_ || !state_.live(me()));
}

void Table::startWhenDue() {
    if (mayStart()) nextStep(0.3, [this] { start(); });
}

void Table::start() {
    // Checked again because things may have changed during the delay, such as a pause.
    if (!mayStart()) return;
    if (!state_.regame) {
        loadWallet();
        // Money equal to the seed is not enough: the player must have something left after the
        // ante.
        evicted_ = state_.players[me()]->votedOut || state_.money(me()) <= state_.betting.seed ||
                   isBarredFrom(state_.room, server_);
        if (evicted_) return;
        collectAntes();
    }
    beginDeal();
}

void Table::collectAntes() {
    Betting& betting = state_.betting;
    for (const int seat : kAllSeats) {
        if (!state_.players[seat] || (seat == me() && !ready_)) continue;
        // Taken before the ante, so the ante counts in the hand's gain or loss. The value also
        // marks the seat as part of the hand until record clears it.
        state_.moneyBefore[seat] = state_.money(seat);
        betting.seats[seat].live = true;
        // A seat with less than the seed goes in with what it has.
        stake(betting, seat, std::min(betting.seed, state_.money(seat)));
    }
    updateWallet();
}

void Table::dealCards() {
    std::size_t count = state_.room.game == Game::TwoCard ? 2 : 3;
    state_.regameOfThree = false;
    if (state_.regame && count == 3) {
        // A three-card room's re-game comes now as a two-card deal, now as a three-card one with a third card, which
        // the client shows as its hidden one: a server may send either. A stacked deal says which by its length.
        const auto stacked = [&] {
            return std::ranges::any_of(script_.deals.front(), [](const auto& cards) { return cards.size() > 2; });
        };
        state_.regameOfThree = script_.deals.empty() ? server_.random().chance(0.5f) : stacked();
        if (!state_.regameOfThree) count = 2;
    }
    std::vector<int> deck(kAllCards.begin(), kAllCards.end());
    server_.random().shuffle(deck);

    state_.holdings = {};
    if (!script_.deals.empty()) {
        for (const int seat : kAllSeats) {
            auto& cards = state_.holdings[seat].cards;
            for (const int card : script_.deals.front()[seat]) {
                if (!state_.live(seat) || cards.size() == count) break;
                // Taking the card out of the deck keeps it from being dealt twice. A repeated or
                // unknown card is logged, and the seat is topped up from the deck below.
                if (std::erase(deck, card) > 0) {
                    cards.push_back(card);
                } else {
                    logError("stand-in: the stacked card {} is not in the deck", card);
                }
            }
        }
        script_.deals.pop_front();
    }
    for (const int seat : kAllSeats) {
        auto& cards = state_.holdings[seat].cards;
        for (; state_.live(seat) && cards.size() < count; deck.pop_back()) cards.push_back(deck.back());
    }
}

void Table::beginDeal() {
    dealCards();
    state_.result = {};
    // The client must report ready anew for the next hand.
    ready_ = false;
    beginRound(state_.betting, !state_.regame);
    if (state_.game() == Game::ThreeCard) {
        state_.phase = Phase::OpenCard;
        // There is no turn until the open cards are picked, which also makes bet() ignore the
        // player.
        state_.betting.turn = kNobody;
    } else {
        state_.phase = state_.regame ? Phase::LastBets : Phase::FirstBets;
    }
    push(messages::deal(state_));

    // With four live seats in a fresh hand the deal takes 0.25 * 4 + 2 = 3 seconds, and the
    // deadline falls 3 + 10.5 + 3 = 16.5 seconds from now.
    if (state_.phase == Phase::OpenCard) return awaitChoices(pace::deal(state_), pace::kOpenCardChoice);
    busyUntil_ = agenda_.now() + pace::deal(state_);
    beginTurn(state_.regame ? pace::kSqueezeTurn : pace::kTurn);
}

// The three-card game's two choices: the open card, and later the final pair

void Table::awaitChoices(double shownIn, double allowed) {
    busyUntil_ = agenda_.now() + shownIn;
    deadline_ = busyUntil_ + allowed + pace::kGrace;
    for (const int seat : kAllSeats) {
        if (!state_.live(seat) || seat == me()) continue;
        // Goes straight to the agenda, since nextStep would let each seat's choice cancel the one
        // before.
        agenda_.after(shownIn + thinkingTime(server_.random()), [this, seat] { chooseFor(seat); });
    }
    nextStep(deadline_ - agenda_.now(), [this] { chooseFor(me()); });
}

bool Table::hasChosen(int seat) const {
    const Holding& holding = state_.holdings[seat];
    // A seat that is not live counts as done, so it holds nobody up. This also stops showCard
    // before it reads cards that were not dealt.
    return !state_.live(seat) ||
           (state_.phase == Phase::OpenCard ? holding.openCard != 0 : holding.finalPair.has_value());
}

void Table::chooseFor(int seat) {
    if (hasChosen(seat)) return;
    Holding& holding = state_.holdings[seat];
    if (state_.phase == Phase::OpenCard) {
        holding.openCard = holding.cards[0];
    } else {
        holding.finalPair = bestPair(holding.cards);
    }
    chose(seat);
}

void Table::showCard(int card) {
    Holding& holding = state_.holdings[me()];
    if (state_.phase != Phase::OpenCard || hasChosen(me())) return;
    if (card != holding.cards[0] && card != holding.cards[1]) return;
    holding.openCard = card;
    chose(me());
}

void Table::playPair(Pair pair) {
    Holding& holding = state_.holdings[me()];
    if (state_.phase != Phase::FinalPair || hasChosen(me())) return;
    if (pair[0] == pair[1] || !holds(holding, pair[0]) || !holds(holding, pair[1])) return;
    holding.finalPair = pair;
    chose(me());
}

void Table::chose(int seat) {
    push({3128, {{"seat", seat}}});
    // The last seat to choose moves the hand on, and the nextStep that follows replaces the
    // player's timeout.
    if (!std::ranges::all_of(kAllSeats, [this](int each) { return hasChosen(each); })) return;
    if (state_.phase == Phase::FinalPair) return beginShowdown();
    nextStep(pace::kOpenCards, [this] { turnUpOpenCards(); });
}

void Table::turnUpOpenCards() {
    state_.phase = Phase::FirstBets;
    // Sets up the turn that beginDeal had removed.
    beginRound(state_.betting, true);
    push(messages::openCards(state_));
    busyUntil_ = agenda_.now() + pace::kOpenCards;
    beginTurn(pace::kTurn);
}

// Betting

void Table::beginTurn(double allowed) {
    const int seat = state_.betting.turn;
    if (seat == kNobody) return nextStep(secondsBusy() + pace::kLastLook, [this] { endRound(); });

    // With 2 seconds of animation left and 8 allowed, the table waits 2 + 8 + 3 = 13 seconds
    // before it folds for a silent player.
    deadline_ = agenda_.now() + secondsBusy() + allowed + pace::kGrace;
    if (seat == me()) return nextStep(deadline_ - agenda_.now(), [this] { makeBet(Bet::Die); });
    nextStep(secondsBusy() + thinkingTime(server_.random()), [this] { makeBet(computerBet()); });
}

Bet Table::computerBet() {
    std::optional<Bet> scripted = script_.usualBet;
    // The seat's own queue goes before `usualBet`, and chooseBet decides when neither gives a bet.
    if (auto& coming = script_.bets[state_.betting.turn]; !coming.empty()) {
        scripted = coming.front();
        coming.pop_front();
    }
    if (!scripted) return chooseBet(state_, server_.random());
    return closestLegal(state_.betting, *scripted).value_or(state_.betting.opened ? Bet::Call : Bet::Half);
}

void Table::bet(Bet wish) {
    if (state_.betting.turn != me()) return;
    if (const auto legal = closestLegal(state_.betting, wish)) makeBet(*legal);
}

void Table::makeBet(Bet bet) {
    // Read before place(), which passes the turn on.
    const int seat = state_.betting.turn;
    const Money cost = place(state_.betting, bet);
    // Noted at once because more cards may come out after the fold.
    if (bet == Bet::Die) state_.holdings[seat].foldedWith = state_.cardsOut();
    updateWallet();
    push(messages::bet(state_, seat, cost));
    if (seat != me()) company_.remarkOnBet(seat, bet);

    if (state_.betting.turn != kNobody) return beginTurn(pace::kTurn);
    nextStep(secondsBusy() + pace::kMove, [this] { endRound(); });
}

void Table::endRound() {
    // Comes first because a lone survivor wins without a further card or a showdown.
    if (liveCount(state_.betting) == 1) return finishDeal();
    if (state_.phase == Phase::FirstBets) return dealLastCard();
    if (state_.game() == Game::ThreeCard) return askForFinalPairs();
    beginShowdown();
}

void Table::dealLastCard() {
    // The phase changes before the message because pace::deal and the reply work from the table's
    // state. The card itself was put into the holding by dealCards.
    state_.phase = Phase::LastBets;
    beginRound(state_.betting, false);
    push(messages::lastCard(state_));
    busyUntil_ = agenda_.now() + pace::deal(state_);
    beginTurn(pace::kSqueezeTurn);
}

void Table::askForFinalPairs() {
    state_.phase = Phase::FinalPair;
    push({3125, {}});
    awaitChoices(pace::kFinalPairShown, pace::kFinalPairChoice);
}

void Table::beginShowdown() {
    state_.phase = Phase::Showdown;
    nextStep(pace::kSuspense, [this] { finishDeal(); });
}

// The end of a deal

void Table::finishDeal() {
    settle(state_);
    const bool decided = !state_.regame;
    // The jackpot is credited before updateWallet so that the same booking carries it to the
    // account.
    if (decided) payJackpot();
    updateWallet();
    if (decided) {
        // Must come before recharge, or the free money would count as won in this hand.
        record(state_.result.winner == me());
        state_.result.seats[me()].recharged = recharge();
    }
    push(messages::result(state_, server_.account(), decided && isBarredFrom(state_.room, server_)));

    cleared_ = false;
    // With two hands shown after a showdown this is 5.3 + 2 * 1.05 = 7.4 seconds, during which no
    // hand can start.
    nextStep(pace::result(state_.result), [this] {
        cleared_ = true;
        if (state_.regame) {
            offerRegame();
        } else {
            company_.betweenHands();
        }
        startWhenDue();
    });
}

void Table::payJackpot() {
    const Room& room = state_.room;
    const int winner = state_.result.winner;
    Outcome& outcome = state_.result.seats[winner];
    const bool bestHand = outcome.shown && gradeOf(*outcome.shown) == JokboGrade::kBright38;
    if (!bestHand || room.starChips || !jackpots_.isOpen(room.game)) return;

    outcome.jackpot = jackpots_.award(room.game, room.channel, state_.players[winner]->nickname);
    // Comes after settle, so the `change` in the result does not include it.
    credit(state_.betting.seats[winner].money, outcome.jackpot);
}

void Table::record(bool won) {
    // Clearing the values makes a second call for the same hand do nothing, and tells playOut that
    // the hand is over.
    const auto before = std::exchange(state_.moneyBefore, {})[me()];
    if (!before) return;

    // A special hand counts for the missions even when everybody folds to it.
    const Holding& holding = state_.holdings[me()];
    // No final pair has been chosen when the others folded early, so the best one stands in.
    const auto special = won ? specialOf(holding.finalPair.value_or(bestPair(holding.cards))) : HandRecord::Special{};
    recordHand(server_, {.game = state_.room.game,
                         .channel = state_.room.channel,
                         .won = won,
                         .special = special,
                         .moneyChange = state_.room.starChips ? 0 : state_.money(me()) - *before,
                         .allIns = won ? state_.result.allIns : 0});
}

bool Table::recharge() {
    // The account's money has changed behind the seat's back, so the seat must load it again.
    if (state_.room.starChips || !rechargeForFree(server_.account())) return false;
    loadWallet();
    return true;
}

void Table::offerRegame() {
    Random& random = server_.random();
    busyUntil_ = agenda_.now() + pace::kRegameMarks;
    for (const int seat : kAllSeats) {
        const Money fee = state_.result.seats[seat].regameFee;
        if (seat == me() || fee <= 0) continue;
        // Without a script, a computer with 500 considers a fee of 100, as 100 < 125, and then
        // joins six times in ten.
        const bool wants = script_.joinRegame.value_or(fee < state_.money(seat) / 4 && random.chance(0.6f));
        agenda_.after(thinkingTime(random), [this, seat, wants] { answerOffer(seat, wants); });
    }
    // The others' money is in the pot, so a silent player does not hold the re-game up.
    nextStep(pace::kRegameOffer + pace::kGrace, [this] {
        // Does nothing if no offer is open. The call to ready() then lets the re-game start for a
        // silent player who is in it.
        answerOffer(me(), false);
        ready();
    });
}

void Table::answerRegame(bool joins) {
    answerOffer(me(), joins);
}

void Table::answerOffer(int seat, bool joins) {
    Money& fee = state_.result.seats[seat].regameFee;
    if (fee <= 0) return;
    if (joins && fee < state_.money(seat)) joinRegame(state_, seat);
    // Zero marks the offer as answered, and is set last because joinRegame reads the fee.
    fee = 0;
    updateWallet();
    push(messages::regameAnswer(state_, seat));
    busyUntil_ = std::max(busyUntil_, agenda_.now() + pace::kMove);
    startWhenDue();
}

// A player who is away

void Table::resume() {
    paused_ = false;
    startWhenDue();
}

double Table::secondsLeftToShow() const {
    const double left = deadline_ - agenda_.now();
    if (state_.phase == Phase::FinalPair) return std::clamp(left - pace::kGrace, 0.0, pace::kFinalPairChoice);
    if (state_.betting.turn == kNobody) return 0;

    // The client takes the grace off itself, but adds four seconds to the player's first turn after the last card.
    const Betting& betting = state_.betting;
    const bool extended = state_.phase == Phase::LastBets && betting.turn == me() && !betting.opened;
    // With 16.5 seconds left on an extended turn, min(16.5, 11) - 4 = 7 is sent. The client's 4
    // more and 3 less make it 8.
    return std::max(0.0, std::min(left, pace::kTurn + pace::kGrace) - (extended ? 4 : 0));
}

void Table::sendSnapshot() {
    // A client that redraws its table has closed the open-card pick for good.
    if (state_.phase == Phase::OpenCard) chooseFor(me());
    reply(messages::snapshot(state_, server_.account(), secondsLeftToShow()));
}

void Table::sendSeatInformation(int seat) {
    if (!state_.players[seat]) return;
    // A copy, so the account's totals filled in below do not overwrite the tallies kept at this
    // table.
    Player player = *state_.players[seat];
    if (seat == me()) {
        const Account& account = server_.account();
        player.wins = account.twoCard.wins + account.threeCard.wins;
        player.losses = account.twoCard.losses + account.threeCard.losses;
        // The account keeps no daily figure for star chips.
        if (!state_.room.starChips) player.moneyChange = account.moneyChangeToday;
    }
    reply(messages::seatInformation(seat, player));
}

void Table::forfeit() {
    // Has no effect when the player is in no hand. Their stakes have already left the account
    // through updateWallet.
    record(false);
    recharge();
}

void Table::playOut() {
    muted_ = true;
    pause();
    // Runs the pending steps without waiting until record has cleared the player's entry, or
    // nothing is left to run. The pause keeps a new hand from following, but re-games are still
    // played.
    while (state_.moneyBefore[me()] && agenda_.skipToNext()) {
    }
}

Money& Table::wallet() const {
    return state_.room.starChips ? server_.account().starChips : server_.account().money;
}

void Table::updateWallet() {
    // Books the difference alone: a seat that went from 1000 to 900 passes on -100, rather than
    // overwriting the account's balance.
    credit(wallet(), state_.money(me()) - booked_);
    booked_ = state_.money(me());
}

void Table::loadWallet() {
    // Overwrites both figures, so any change at the seat must have been booked by updateWallet
    // before this.
    booked_ = state_.betting.seats[me()].money = wallet();
}

void Table::push(const messages::Message& message) {
    // Direct calls to reply() are not held back by `muted_`.
    if (!muted_) reply(message);
}

}  // namespace darov::standin
