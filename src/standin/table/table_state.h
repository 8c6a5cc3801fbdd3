#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/channels.h"
#include "standin/table/betting.h"
#include "standin/table/showdown.h"

namespace darov::standin {

/// The values are the room states of the protocol. A re-game, dealt whole, has only LastBets.
enum class Phase { Waiting, OpenCard, FirstBets, LastBets, FinalPair, Showdown };

struct Room {
    Game game = Game::TwoCard;
    int channel = 1;
    bool starChips = false;

    bool userMade() const { return channel == kUserRoomChannel; }
    int seed() const { return starChips ? kStarChipSeed : kChannels[channel - 1].seedMoney; }
};

struct Player {
    std::string id;
    std::string nickname;
    int avatar = 1;
    std::string voice;
    /// Places 1 to 5 of this week's and the all-time ranking, or 0.
    int rank = 0;
    int highRank = 0;
    int allIns = 0;
    int wins = 0;
    int losses = 0;
    int winsHere = 0;
    int lossesHere = 0;
    Money moneyChange = 0;
    /// 0 to 1: how readily a computer player bluffs and calls.
    float boldness = 0;
    bool votedOut = false;
};

/// A seat's cards in one deal.
struct Holding {
    /// All of them from the start; empty for a seat that was not dealt in.
    std::vector<int> cards;
    /// How many the seat held when it folded, or 0.
    int foldedWith = 0;
    int openCard = 0;
    std::optional<Pair> finalPair;

    bool dealtIn() const { return !cards.empty(); }
    bool folded() const { return foldedWith > 0; }
};

/// What the end of a deal brought a seat.
struct Outcome {
    static constexpr Money kFeeAboveCap = -1;

    std::optional<Pair> shown;
    bool wasAllIn = false;
    Money change = 0;
    Money bonusPaid = 0;
    Money jackpot = 0;
    bool recharged = false;
    /// The open offer to join the re-game, or 0.
    Money regameFee = 0;
};

struct Result {
    int winner = kNobody;
    bool allDie = false;
    bool fourNine = false;
    /// How many the winner left without money.
    int allIns = 0;
    PerSeat<Outcome> seats;
};

struct TableState {
    Room room;
    Phase phase = Phase::Waiting;
    /// The pot has been carried over: a re-game is being played, or waited for.
    bool regame = false;
    /// A three-card room's re-game dealt with a third card, and said to be of the three-card game.
    bool regameOfThree = false;
    /// The seat of the one real player.
    int playerSeat = 0;
    int kickVotesLeft = 3;

    PerSeat<std::optional<Player>> players;
    Betting betting;
    PerSeat<Holding> holdings;
    /// Each seat's money before the ante; nothing for those who sit this hand out.
    PerSeat<std::optional<Money>> moneyBefore;
    /// Of the last deal.
    Result result;

    Game game() const { return regame ? Game::TwoCard : room.game; }
    /// The game that the deal is said to be of.
    Game dealtAs() const { return regameOfThree ? Game::ThreeCard : game(); }
    Money money(int seat) const { return betting.seats[seat].money; }
    bool live(int seat) const { return betting.seats[seat].live; }
    bool isComputer(int seat) const { return players[seat] && seat != playerSeat; }
    /// How many of a seat's cards have reached it so far.
    int cardsOut() const { return (game() == Game::TwoCard ? 1 : 2) + (phase >= Phase::LastBets ? 1 : 0); }
};

}  // namespace darov::standin
