/*
 * Plays 200 hands per channel as a guest who keeps a second set of books and compares it with the
 * table's messages. The test loop takes messages from next() and hands them to follow(), which
 * updates the sums, checks them and sends the guest's answers. Money moves through moveMoney()
 * during a hand and is settled in followResult(), so one missed or misread message shows up as a
 * wrong sum later on.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "platform/host/random.h"
#include "standin/table_guest.h"

namespace darov::standin {
namespace {

struct Evening {
    const char* channel;
    Money money;
};

/// Plays on and on among unscripted company. It keeps its books and lights its buttons from the messages alone.
class StandInEvening : public TableGuest, public testing::WithParamInterface<Evening> {
protected:
    // Counts the message before handling it, since the test ends on the count of 3127 and
    // afterwards checks that rarer codes came up at all. Codes without a case are counted and
    // otherwise ignored.
    void follow(const Json& message) {
        const int code = message.at("code");
        ++heard[code];
        switch (code) {
            case 3011: return sitDown(message);
            case 3013: money_[message.at("seat")] = message.at("asset"); return;
            case 3014: money_[message.at("seat")] = 0; return;
            case 3021: return comeBack();
            case 3051: return checkSnapshot(message);
            case 3071: return tell(3080, {{"vote", "True"}});
            case 3121: return followDeal(message);
            case 3123: return followOpenCards(message);
            case 3124: return followLastCard(message);
            case 3125: return choosePair();
            case 3127: return followResult(message);
            case 3211: return moveMoney(message.at("seat"), message.at("asset"), message.at("total_asset"));
            case 3311: return followBet(message);
        }
    }

    // Used for the first entry and again on 3021. It restores the channel's starting money and
    // clears the block and the day's money change, so that earlier losses or winnings do not carry
    // over to the new visit.
    void comeBack() {
        // Its sums start from the deal.
        script().joinMidHand = false;
        account().money = GetParam().money;
        account().blockEnd = {};
        account().moneyChangeToday = 0;
        tell(3010, {{"channel", GetParam().channel}});
    }

    std::map<int, int> heard;
    int regames = 0;
    int sidePots = 0;

private:
    // Drops the old books before filling in the seats listed, then sends 3110, without which the
    // guest would not be asking for a hand.
    void sitDown(const Json& entry) {
        me_ = entry.at("st");
        seed_ = entry.at("ia");
        money_ = {};
        pot_ = 0;
        for (const Json& seat : entry.at("cl")) money_[seat.at("st")] = seat.at("as");
        tell(3110);
    }

    void moveMoney(int seat, Money left, Money newPot) {
        EXPECT_GE(left, 0);
        // What leaves the seat must be exactly what the pot gains. With 1000 in the seat and 300
        // in the pot, a report of 850 left must come with a pot of 450.
        EXPECT_EQ(money_[seat] - left, newPot - pot_);
        money_[seat] = left;
        pot_ = newPot;
    }

    // In a fresh hand the seats pay the seed one after another, so three seats with a seed of 100
    // take the pot from 0 to 100, 200 and 300. A re-game takes no ante and goes on with the pot
    // that followResult() left. Cards of other seats must arrive as zeros.
    void followDeal(const Json& deal) {
        const bool regame = deal.at("draw_game");
        regames += regame;
        in_.clear();
        for (const Json& client : deal.at("clients")) {
            const int seat = client.at("seat");
            const Money ante = regame ? 0 : seed_;
            in_.insert(seat);
            moveMoney(seat, client.at("asset"), pot_ + ante);
            const std::array<int, 3> cards{client.at("card1"), client.at("card2"), client.value("card3", 0)};
            if (seat == me_) cards_ = cards;
            if (seat != me_) EXPECT_EQ(cards, (std::array{0, 0, 0}));
        }
        EXPECT_EQ(deal.at("totalGameMoney"), pot_);
        EXPECT_GE(in_.size(), regame ? 2 : 3);

        dealt_ = time;
        raisingClosed_ = false;
        cardsOpen_ = false;
        // A re-game has no open card, whichever game it is said to be of.
        if (deal.at("game") == "threeCard" && !regame) return tell(3122, {{"card", std::to_string(cards_[1])}});
        // A re-game starts straight away under the rules of the last round, hence the negation. A
        // fresh three-card hand does not get here: its first round waits for the opened cards in
        // 3123.
        beginRound(!regame, deal.at("nextSeat"));
    }

    void followOpenCards(const Json& message) {
        EXPECT_GT(time.secondsSince(dealt_), 3);
        cardsOpen_ = true;
        for (const Json& client : message.at("clients")) {
            if (client.at("betting") == true) beginRound(true, client.at("seat"));
        }
    }

    void followLastCard(const Json& message) {
        EXPECT_GT(time.secondsSince(dealt_), 2.75);
        beginRound(false, message.at("nextSeat"));
    }

    // Leaves raisingClosed_ alone, so a limit reached by the last bet of one round still holds in
    // the next. The next bet or a new deal sets it again.
    void beginRound(bool firstRound, int turn) {
        firstRound_ = firstRound;
        opened_ = passed_ = false;
        raises_ = 0;
        if (turn == me_) act(true, 0);
    }

    void followBet(const Json& message) {
        const Json& action = message.at("betted").at(0);
        const int seat = action.at("seat");
        const int state = action.at("bettingState");
        if (seat == me_) {
            EXPECT_EQ(state, asked_.state);
            const bool cut = message.at("over_betting") == true || message.at("goverment_limit") == true;
            // Must run before moveMoney(), because the cap is what the guest had before paying. A
            // bet cut by one of the two limits may be smaller than asked, so its amount is not
            // compared.
            if (!cut) EXPECT_EQ(action.at("bettingStageAsset"), std::min(asked_.amount, money_[me_]));
        }
        moveMoney(seat, action.at("asset"), message.at("totalAsset"));
        EXPECT_LE(action.at("bettingAsset"), 150'000'000'000);
        for (const Json& client : message.at("clients")) sidePots += client.at("side_betting") == true;

        if (state == 6) in_.erase(seat);
        // A fold does not open the betting, so the guest still counts as opening when only folds
        // came before.
        opened_ |= state != 6;
        raisingClosed_ = message.at("over_betting") == true || message.at("goverment_limit") == true;
        if (message.at("nextBetting") == me_) act(message.at("isFirst") == true && !opened_, message.at("callAsset"));
        // Now and then asks for a snapshot; the 3051 that answers is compared with the books in
        // checkSnapshot().
        if (random_.chance(0.1f)) tell(3050);
    }

    struct Button {
        int request;
        int state;
        Money amount;
    };

    // Works out which buttons would be lit, and what each costs, from the guest's own books. With
    // 450 in the pot and 150 to call, 3204 costs 150 + 600 / 2 = 450, 3205 costs 150 + 600 / 4 =
    // 300 and 3203 costs 300. The choice is kept in asked_ for followBet() to compare with the
    // announcement.
    void act(bool opening, Money call) {
        const bool othersHaveMoney =
            std::ranges::any_of(in_, [&](int seat) { return seat != me_ && money_[seat] > 0; });
        // One raise in the first round, two in a later one, none after a check or call, and none
        // when the others in the hand have no money left to answer with.
        const bool mayRaise =
            !raisingClosed_ && othersHaveMoney && raises_ < (firstRound_ ? 1 : 2) && !passed_ && money_[me_] > call;
        std::vector<Button> lit;
        // Three copies weight the pick towards calling: beside three lit raises, a call comes up
        // half the time, which keeps more hands going to the end.
        if (!opening) lit.assign(3, {3206, 5, call});
        if (opening && !firstRound_) lit.push_back({3201, 1, 0});
        if (mayRaise) {
            lit.push_back({3204, 4, call + (pot_ + call) / 2});
            if (!opening || !firstRound_) lit.push_back({3205, 8, call + (pot_ + call) / 4});
            if (opening && !firstRound_) lit.push_back({3202, 2, seed_});
            if (call > 0) lit.push_back({3203, 3, 2 * call});
        }
        ASSERT_FALSE(lit.empty()) << "a turn on which the player can only fold";

        asked_ = random_.chance(0.1f) ? Button{3207, 6, 0} : random_.pick(lit);
        passed_ = asked_.state == 1 || asked_.state == 5;
        // A fold is counted too, but the guest is then out of the hand and beginRound() resets the
        // count.
        raises_ += !passed_;
        tell(asked_.request);
    }

    void checkSnapshot(const Json& snapshot) {
        EXPECT_EQ(snapshot.at("tgm"), pot_);
        for (const Json& seat : snapshot.at("cl")) {
            EXPECT_EQ(seat.at("as"), money_[seat.at("st")]);
            if (seat.at("st") == me_) continue;
            // Hidden cards may consist of nothing but zeros and commas.
            EXPECT_EQ(seat.at("cd").get<std::string>().find_first_not_of("0,"), std::string::npos);
            if (!cardsOpen_) EXPECT_EQ(seat.at("oc"), "");
        }
    }

    // Starts from all the money known at the table and takes off what each seat now holds, less
    // its "ja" amount. Seats holding 400 and 500 with a pot of 300 make 1200; if they end with 700
    // and 500, nothing is left over. In an undecided hand the remainder becomes the pot of the
    // re-game, which followDeal() then checks against the announced total.
    void followResult(const Json& result) {
        Money left = std::accumulate(money_.begin(), money_.end(), pot_);
        bool decided = false;
        bool recharged = false;
        for (const Json& entry : result.at("cl")) {
            const int seat = entry.at("st");
            // Cards are shown just for seats still in the hand, and not when a single seat is left
            // because the others folded.
            EXPECT_EQ(entry.at("jb") != "0,0", in_.contains(seat) && in_.size() > 1);
            decided |= entry.at("win") == true;
            recharged |= entry.at("fc") == true;
            money_[seat] = entry.at("as");
            if (entry.at("fc") == false) left -= money_[seat] - entry.at("ja").get<Money>();
        }
        pot_ = decided ? 0 : left;
        // What is not accounted for is the little that a recharged player had left.
        if (decided) EXPECT_TRUE(left >= 0 && left < (recharged ? 20'000 : 1)) << left;
        EXPECT_EQ(account().money, money_[me_]);

        const Json own = seatIn(result.at("cl"), me_);
        const Money fee = own.at("draw_a");
        if (fee > 0) tell(3210, {{"join", random_.chance(0.5f) ? "True" : "False"}});
        if (random_.chance(0.05f)) proposeKick();
        // As the client does: no ready after a draw that the player is out of.
        if (decided || own.at("draw") == true || (fee > 0 && fee < own.at("as").get<Money>())) tell(3110);
    }

    void choosePair() {
        // Plays the second and third cards, and answers only while the guest has not folded.
        if (in_.contains(me_)) tell(3126, {{"card1", std::to_string(cards_[1])}, {"card2", std::to_string(cards_[2])}});
    }

    void proposeKick() {
        std::vector<int> others;
        for (const int seat : kAllSeats) {
            if (seat != me_ && table().players[seat]) others.push_back(seat);
        }
        if (table().kickVotesLeft > 0 && !others.empty()) tell(3070, {{"seat", std::to_string(random_.pick(others))}});
    }

    // The fixed seed gives the guest the same series of random draws in every run.
    Random random_{7};
    int me_ = 0;
    Money seed_ = 0;
    PerSeat<Money> money_{};
    Money pot_ = 0;
    std::set<int> in_;
    std::array<int, 3> cards_{};
    DateTime dealt_;
    bool cardsOpen_ = false;
    bool firstRound_ = false;
    bool opened_ = false;
    bool passed_ = false;
    bool raisingClosed_ = false;
    int raises_ = 0;
    Button asked_{};
};

TEST_P(StandInEvening, TheSumsAddUpAndNoCardLeaks) {
    comeBack();
    // Stops at the first failure, as wrong books would make later checks fail as well.
    while (heard[3127] < 200 && !HasFailure()) {
        const Json message = next();
        ASSERT_FALSE(message.is_null()) << "the table has stalled";
        SCOPED_TRACE(message.dump());
        follow(message);
    }
    // Without these a run could pass although its rarer branches were never reached.
    EXPECT_GT(regames, 0);
    EXPECT_GT(sidePots, 0);
    for (const int code : {3013, 3014, 3041, 3081}) EXPECT_GT(heard[code], 0) << code;
}

// The channel name becomes part of the test name, so it must be unique here and free of characters
// that GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Channels, StandInEvening,
                         testing::Values(Evening{"twoCard_1", 2'000'000}, Evening{"threeCard_1", 2'000'000},
                                         Evening{"twoCard_5", 900'000'000'000}, Evening{"threeCard_2", 10'000'000}),
                         [](const auto& evening) { return evening.param.channel; });

}  // namespace
}  // namespace darov::standin
