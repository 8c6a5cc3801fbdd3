#include "standin/referee.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/host/log.h"
#include "standin/features/gwang_select.h"
#include "standin/features/jewel_mine.h"
#include "standin/features/profile.h"
#include "standin/features/shop.h"
#include "standin/features/vault.h"
#include "standin/table/pace.h"
#include "standin/table/tables.h"

namespace darov::standin {
namespace {

/// What a resumed client takes to read the replies that came while it was paused.
constexpr double kBacklog = 2;

/// What a rule may look at.
struct Facts {
    Server& server;
    const Conversation& talk;
    /// Null while the player sits at no table.
    const TableState* table;
    const Tables& tables;
    const Shop& shop;
    const GwangSelect& gwangSelect;

    const Account& account() const { return server.account(); }
    double since(DateTime time) const { return server.now().secondsSince(time); }
    int me() const { return table->playerSeat; }
    bool myTurn() const { return table && table->betting.turn == me(); }
    /// The player's turn was told while the client was paused, and the client may still be reading it from its
    /// backlog: a bet for it crosses what came after.
    const Betting* backlogTurn() const;
    /// The player has just left, and the client may not have seen it yet.
    bool leaving() const { return !table && server.now() <= talk.leavingUntil; }
};

const Betting* Facts::backlogTurn() const {
    const bool toldWhilePaused = talk.turnToldAt >= talk.pausedAt && talk.turnToldAt <= talk.resumedAt;
    if (!talk.turnTold || !toldWhilePaused || talk.paused || since(talk.resumedAt) > kBacklog || myTurn())
        return nullptr;
    return &*talk.turnTold;
}

using Holds = bool (*)(const Facts&, const Request&);

struct Code {
    int request;
    /// What a server answers when the rule is broken; 0 for nothing.
    int refusal = 0;
};

/// In place of a refusal: a server cannot tell the request from one that is in order, and serves it.
constexpr int kServed = -1;

/// Stand for every request, and for every one but those that may come before the login reply.
constexpr int kEvery = -2;
constexpr int kEveryOther = -1;
constexpr std::array kBeforeLogin{0, 10, 20, 1020};

constexpr std::array kCatalogue{0,    10,   20,   100,  200,  210,  300,  310,  320,  1020, 2000, 2010,
                                2020, 2030, 3010, 3015, 3020, 3030, 3040, 3050, 3060, 3061, 3070, 3080,
                                3110, 3122, 3126, 3201, 3202, 3203, 3204, 3205, 3206, 3207, 3210, 3410,
                                3420, 4010, 4030, 4040, 5010, 5020, 6010, 6020, 6030, 7010, 7020, 7030,
                                8010, 8020, 8050, 9010, 9060, 9065, 9080, 9110, 9120, 10000};

/// The members that carry a yes or a no, and whether the request must have them.
constexpr std::array<std::tuple<int, const char*, bool>, 4> kFlags{
    {{20, "adult", true}, {3080, "vote", true}, {3210, "join", true}, {9010, "event", false}}};

/// The client's own wait before it may say another phrase, less what the wire may shorten it by.
constexpr double kPhrasePause = 4.5;
/// The wheel's stop alone keeps the start button dead this long.
constexpr double kSpinPause = 3.2;
/// A seat emptied this recently may still be tapped on a screen that has not heard of it.
constexpr double kSeatFresh = 2;
/// The deal this recently may still cross a request sent before it was seen.
constexpr double kDealFresh = 1;
/// How long the player's vote pop-up stays, and what the wire and a backlog of replies may add.
constexpr double kVoteOpen = 12 + 2;
constexpr std::array kSpinPrizes{"100000", "250000", "500000", "1000000"};

struct Rule {
    std::vector<Code> codes;
    const char* says;
    Holds holds;
};

constexpr int kFirstBet = 3201;
constexpr int kBets = 7;

bool mayBet(const Betting& betting, Bet bet) {
    if (isLegal(betting, bet)) return true;
    // A half reserved during another's turn goes out without a fresh look. It could be reserved only with a raise
    // left, before checking or calling in the round.
    const Bettor& bettor = betting.seats[betting.turn];
    const bool stayedIn = bettor.lastBet == Bet::Check || bettor.lastBet == Bet::Call;
    return bet == Bet::Half && !stayedIn && bettor.raises < (betting.firstRound ? 1 : 2);
}

/// The player plays in a hand that the client has seen dealt, and that no snapshot has shown over (room state 5, which
/// the client takes as between hands).
bool playsOn(const Facts& facts) {
    const TableState* table = facts.table;
    const bool shownOver = table && table->phase == Phase::Showdown && facts.talk.snapshotAt > facts.talk.dealtAt;
    return table && table->phase != Phase::Waiting && !shownOver && table->live(facts.me()) &&
           facts.since(facts.talk.dealtAt) > kDealFresh;
}

bool holds(const TableState& table, int seat, std::size_t cards, int card) {
    const auto& held = table.holdings[seat].cards;
    return std::ranges::count(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(std::min(cards, held.size())),
                              card) > 0;
}

/// Someone sits there, or sat there a moment ago, or the client may still be showing the table it has just left for
/// this one.
bool seatTaken(const Facts& facts, int seat) {
    return facts.table->players[seat] || facts.since(facts.talk.seatLeftAt[seat]) <= kSeatFresh ||
           facts.since(facts.talk.seatedAt) <= kSeatFresh;
}

std::int64_t amountOf(const Request& request) {
    return request.number("asset").value_or(0);
}

std::vector<Code> betCodes() {
    std::vector<Code> codes;
    for (int bet = 0; bet < kBets; ++bet) codes.push_back({kFirstBet + bet});
    return codes;
}

// One row a rule. A request is checked against every row that names it, in this order.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> kRules{
        // The form
        {{{kEvery}},
         "a code of the catalogue",
         [](const Facts&, const Request& request) { return std::ranges::count(kCatalogue, request.code) > 0; }},
        {{{kEvery}},
         "one flat object of texts, \"code\" first",
         [](const Facts&, const Request& request) { return request.flat; }},
        {{{20}, {3080}, {3210}, {9010}},
         "its yes or no as \"True\" or \"False\"",
         [](const Facts&, const Request& request) {
             return std::ranges::all_of(kFlags, [&](const auto& flag) {
                 const auto& [code, key, needed] = flag;
                 if (code != request.code) return true;
                 const auto value = request.fields.find(std::string_view(key));
                 if (value == request.fields.end()) return !needed;
                 return value->second == "True" || value->second == "False";
             });
         }},

        // Signing in
        {{{20}},
         "once on a connection, and again only after verification was asked for",
         [](const Facts& facts, const Request&) { return facts.talk.mayLogIn; }},
        {{{1020}},
         "once for each verification the server asks for",
         [](const Facts& facts, const Request&) { return facts.talk.logOutsDue > 0; }},
        {{{10, 1002}},
         "only after an answer that asks for a nickname",
         [](const Facts& facts, const Request&) { return facts.talk.nicknameAsked; }},
        {{{kEveryOther}},
         "only after the login reply",
         [](const Facts& facts, const Request&) { return facts.server.signedIn(); }},

        // Coming and going
        {{{3010, 3012}, {3410, 3412}, {3420, 3422}, {2020}},
         "only while not seated",
         [](const Facts& facts, const Request&) { return !facts.table; }},
        {{{2010}},
         "for the two-card or the three-card game",
         [](const Facts&, const Request& request) {
             return request.text("game") == "twoCard" || request.text("game") == "threeCard";
         }},
        {{{3020}},
         "once for each stay at a table",
         [](const Facts& facts, const Request&) { return facts.talk.hasSat && !facts.talk.leaveAsked; }},
        {{{3030, 3032}},
         "only while seated",
         [](const Facts& facts, const Request&) { return facts.table != nullptr; }},
        {{{3020}, {3030, 3032}},
         "not while the player plays in a running hand",
         [](const Facts& facts, const Request&) { return !playsOn(facts); }},
        {{{3015}, {3040}, {3050}, {3060}, {3061}, {3070}, {3080}, {5020}},
         "only at a table, or while the client leaves it",
         [](const Facts& facts, const Request& request) {
             // A paused client hears of its leaving only when it resumes.
             return facts.table || facts.leaving() || (request.code == 3061 && facts.talk.paused);
         }},
        {{{3060}}, "only while the client runs", [](const Facts& facts, const Request&) { return !facts.talk.paused; }},
        {{{3061}},
         "only after the client paused",
         [](const Facts& facts, const Request&) { return facts.talk.paused; }},
        {{{3015}},
         "for a taken seat 0 to 4",
         [](const Facts& facts, const Request& request) {
             const auto seat = request.numberIn("seat", 0, kSeats - 1);
             return seat && (!facts.table || seatTaken(facts, *seat));
         }},
        {{{3040}},
         "a phrase 1 to 12, five seconds after the last",
         [](const Facts& facts, const Request& request) {
             return request.numberIn("num", 1, 12) && facts.since(facts.talk.saidAt) >= kPhrasePause;
         }},

        // The hand
        // A late one, held up on the way, still asks for the next hand.
        {{{3110, kServed}},
         "once for each drawing of the table and each hand's end, while seated",
         // None are due away from a table, but those that crossed a change of tables, or the leave itself.
         [](const Facts& facts, const Request&) {
             return facts.leaving() || std::ranges::any_of(facts.talk.readies, [&](const ReadyDue& ready) {
                        return facts.since(ready.lapses) <= 0;
                    });
         }},
        {{{3122}},
         "once, during the open-card pick",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             return table && table->phase == Phase::OpenCard && table->live(table->playerSeat) &&
                    table->holdings[table->playerSeat].openCard == 0;
         }},
        {{{3122}},
         "one of the player's first two cards",
         [](const Facts& facts, const Request& request) {
             return holds(*facts.table, facts.me(), 2, request.number("card").value_or(0));
         }},
        {{{3126}},
         "once, during the final pair",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             return table && table->phase == Phase::FinalPair && table->live(table->playerSeat) &&
                    !table->holdings[table->playerSeat].finalPair;
         }},
        {{{3126}},
         "two different cards that the player holds",
         [](const Facts& facts, const Request& request) {
             const int first = static_cast<int>(request.number("card1").value_or(0));
             const int second = static_cast<int>(request.number("card2").value_or(0));
             return first != second && holds(*facts.table, facts.me(), 3, first) &&
                    holds(*facts.table, facts.me(), 3, second);
         }},
        {betCodes(), "only on the player's own turn, once",
         [](const Facts& facts, const Request&) { return facts.myTurn() || facts.backlogTurn(); }},
        {betCodes(), "only a choice that is open at that turn, or a reserved half",
         [](const Facts& facts, const Request& request) {
             const Betting* told = facts.backlogTurn();
             return mayBet(told ? *told : facts.table->betting, static_cast<Bet>(request.code - kFirstBet));
         }},
        {{{3210}},
         "only while a re-game join is offered to the player",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             // The question may still show as the player leaves.
             if (!table) return facts.leaving();
             return table->regame && table->phase == Phase::Waiting &&
                    table->result.seats[table->playerSeat].regameFee > 0;
         }},
        {{{3070}},
         "only while the player has kick votes left, and against another player at the table",
         [](const Facts& facts, const Request& request) {
             const TableState* table = facts.table;
             const auto seat = request.numberIn("seat", 0, kSeats - 1);
             if (!table) return seat.has_value();
             return table->kickVotesLeft > 0 && seat && *seat != table->playerSeat && seatTaken(facts, *seat);
         }},
        {{{3080}},
         "once for each vote the player was asked for, while its pop-up may show",
         // The vote may have been counted, or its player have left, while the pop-up still shows.
         [](const Facts& facts, const Request&) {
             return !facts.table || facts.tables.awaitsPlayersVote() ||
                    (facts.talk.voteAsked && facts.since(facts.talk.voteAskedAt) <= kVoteOpen);
         }},

        // The wallet and the looks
        {{{7010}},
         "one at a time",
         [](const Facts& facts, const Request&) { return !facts.talk.unanswered.contains(7010); }},
        {{{7020}},
         "only for a mail that is in the box",
         // Or one that taking all took while its offer, opened before the answer came, still showed.
         [](const Facts& facts, const Request& request) {
             const std::int64_t index = request.number("i").value_or(-1);
             return std::ranges::count(facts.account().mailbox, index, &Mail::index) > 0 ||
                    facts.talk.takenByAll.contains(index);
         }},
        {{{8010, 8012}},
         "an amount from 1 to what the player holds, within the vault's cap",
         [](const Facts& facts, const Request& request) {
             const Account& account = facts.account();
             const std::int64_t amount = amountOf(request);
             return amount > 0 && amount <= account.money && amount <= vaultCap(account.grade) - account.vault;
         }},
        {{{8020, 8022}},
         "an amount from 1 to what the vault holds",
         [](const Facts& facts, const Request& request) {
             const std::int64_t amount = amountOf(request);
             return amount > 0 && amount <= facts.account().vault;
         }},
        {{{9010, 9012}},
         "only for a product of the catalogue or a listed offer",
         [](const Facts& facts, const Request& request) { return facts.shop.lists(request); }},
        {{{4030}},
         "a free avatar, the photo or one the player owns",
         [](const Facts& facts, const Request& request) {
             return mayWearAvatar(facts.account(), request.number("profile").value_or(0));
         }},
        {{{4040}},
         "the plain card back or one the player owns",
         [](const Facts& facts, const Request& request) {
             return mayUseCardBack(facts.account(), request.number("card_back").value_or(-1));
         }},
        {{{9060}},
         "one of the six voices",
         [](const Facts&, const Request& request) { return isVoice(request.text("voice")); }},
        {{{9120}},
         "from 1 to 365 days",
         [](const Facts&, const Request& request) { return request.numberIn("day", 1, 365).has_value(); }},

        // Mini-games and the spin
        {{{200}},
         "not again before the round's 210",
         [](const Facts& facts, const Request&) { return !facts.talk.cardsDealt; }},
        {{{210}},
         "once, after 201 of the same round",
         [](const Facts& facts, const Request&) { return facts.talk.cardsDealt; }},
        {{{310, 324}},
         "only once the mining has ended",
         [](const Facts& facts, const Request&) { return holdsJewel(facts.server); }},
        {{{320, 324}},
         "only for a mined jewel below the top grade",
         [](const Facts& facts, const Request&) {
             return holdsJewel(facts.server) && facts.account().jewel < kTopJewel;
         }},
        {{{6010}},
         "one spin at a time",
         [](const Facts& facts, const Request&) {
             return !facts.talk.unanswered.contains(6010) && facts.since(facts.talk.spunAt) >= kSpinPause;
         }},
        {{{6020, 6023}},
         "once in each round",
         [](const Facts& facts, const Request&) { return !facts.gwangSelect.hasBet(); }},
        {{{6020}},
         "only before the round's last minute",
         [](const Facts& facts, const Request&) { return facts.gwangSelect.takesBets(); }},
        {{{6020}},
         "on 3광 or 8광, a listed stake that the player can pay",
         [](const Facts& facts, const Request& request) { return facts.gwangSelect.isPayable(request); }},
        // The client rounds its countdown to the second.
        {{{2030}},
         "once for each spin that is due",
         [](const Facts& facts, const Request&) { return facts.server.secondsUntil(facts.account().nextSpin) <= 1; }},
        {{{2030}},
         "one of the machine's four prizes",
         [](const Facts&, const Request& request) {
             return std::ranges::count(kSpinPrizes, request.text("result")) > 0;
         }},
    };
    return kRules;
}

bool names(const Rule& rule, int code, int& refusal) {
    for (const Code& each : rule.codes) {
        const bool named = each.request == code || each.request == kEvery ||
                           (each.request == kEveryOther && std::ranges::count(kBeforeLogin, code) == 0);
        if (!named) continue;
        refusal = each.refusal;
        return true;
    }
    return false;
}

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Waiting: return "between hands";
        case Phase::OpenCard: return "open-card pick";
        case Phase::FirstBets: return "first round";
        case Phase::LastBets: return "last round";
        case Phase::FinalPair: return "final pair";
        case Phase::Showdown: return "showdown";
    }
    return "?";
}

nlohmann::json parsed(std::string_view reply) {
    auto json = nlohmann::json::parse(reply, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

/// Slack for the client's frames and its scene loads.
constexpr double kReadySlack = 5;
/// From the leave's answer until the client's scene has changed, and a little more.
constexpr double kSceneChange = 0.6 + 2;
}  // namespace

Referee::Referee(Server& server, const Tables& tables, const Shop& shop, const GwangSelect& gwangSelect)
    : server_(server), tables_(tables), shop_(shop), gwangSelect_(gwangSelect) {}

bool Referee::admits(const Request& request) {
    const Facts facts{server_, talk_, tables_.state(), tables_, shop_, gwangSelect_};
    if (request.code == 0 && std::exchange(talk_.tableUnseen, false)) tableShown();
    // The client's clock stands still while it is paused.
    if (!talk_.paused) {
        std::erase_if(talk_.readies, [&](const ReadyDue& ready) { return facts.since(ready.lapses) > 0; });
    }
    const auto broken = std::ranges::find_if(rules(), [&](const Rule& rule) {
        int refusal = 0;
        return names(rule, request.code, refusal) && !rule.holds(facts, request);
    });
    ++talk_.unanswered[request.code];
    if (broken == rules().end()) {
        // A bet for a turn long over answers that turn alone.
        if (request.code >= kFirstBet && request.code < kFirstBet + kBets && !facts.myTurn()) talk_.turnTold.reset();
        heard(request);
        return true;
    }
    logError("stand-in: request {} breaks the rule \"{}\" in the state: {}", request.code, broken->says, describe());
    int refusal = 0;
    names(*broken, request.code, refusal);
    if (refusal == kServed) return true;
    if (refusal != 0) server_.send(refusal);
    return false;
}

void Referee::cannotRead(std::string_view line) {
    logError(
        "stand-in: request -1 breaks the rule \"one JSON object with a whole-number code\" in the state: {} "
        "(a line of {} bytes)",
        describe(), line.size());
}

void Referee::owesReady(double seconds, double shown) {
    const DateTime now = server_.now();
    // The client's display may end a little sooner than the table reckons.
    talk_.readies.push_back({now, now.plusSeconds(shown + seconds + kReadySlack), now.plusSeconds(shown - 1)});
}

void Referee::heard(const Request& request) {
    const DateTime now = server_.now();
    switch (request.code) {
        case 20: talk_.mayLogIn = false; break;
        case 1020: --talk_.logOutsDue; break;
        case 210: talk_.cardsDealt = false; break;
        case 3040: talk_.saidAt = now; break;
        case 7020: talk_.takenByAll.erase(request.number("i").value_or(-1)); break;
        case 7030:
            talk_.takenByAll.clear();
            for (const Mail& mail : server_.account().mailbox) talk_.takenByAll.insert(mail.index);
            break;
        case 3080: talk_.voteAsked = false; break;
        case 3210:
            if (request.flag("join")) owesReady(1);
            break;
        case 3020: talk_.leaveAsked = true; break;
        case 3030: talk_.changeAsked = true; break;
        case 3110: {
            // The one that lapses first.
            const auto ready = std::ranges::min_element(talk_.readies, {}, &ReadyDue::lapses);
            if (ready != talk_.readies.end()) talk_.readies.erase(ready);
            break;
        }
        case 3060: {
            // A paused client clears its table as at a hand's end. One that was showing an end owes that end's ready
            // alone, which now follows the resume.
            double delay = talk_.readyAfterPause;
            if (talk_.changedWhilePaused && now.secondsSince(talk_.resumedAt) < kBacklog) {
                delay = std::max(delay, talk_.readyAfterPauseBefore);
            }
            // Nor has it seen a hand's end that went out as it paused.
            if (talk_.readyAfterPauseSetAt == now) delay = std::max(delay, talk_.readyAfterPauseLast);
            talk_.changedWhilePaused = false;
            talk_.paused = true;
            talk_.pausedAt = now;
            if (!cutShort() && tables_.state() && delay > 0) owesReady(delay);
            break;
        }
        case 3061: {
            talk_.paused = false;
            // The client's clock stood still, also for what it was told while paused.
            const auto stood = [&](DateTime since) { return now.secondsSince(std::max(talk_.pausedAt, since)); };
            for (ReadyDue& ready : talk_.readies) {
                ready.putOff(stood(ready.granted));
            }
            if (!tables_.state()) talk_.leavingUntil = now.plusSeconds(kSceneChange);
            talk_.resumedAt = now;
            // A seat emptied during the pause is emptied on the client's screen only now.
            for (DateTime& left : talk_.seatLeftAt) left = left >= talk_.pausedAt ? now : left;
            // Likewise the pop-up of a vote, asked for before the pause or during it.
            talk_.voteAskedAt = talk_.voteAskedAt.plusSeconds(stood(talk_.voteAskedAt));
            break;
        }
        default: break;
    }
}

void Referee::tableShown() {
    // A client paused away from a table says nothing of it, and draws a table it was sent only once it runs again.
    const DateTime since = std::max(talk_.seatedAt, talk_.resumedAt);
    const double waited = server_.now().secondsSince(since);
    if (waited <= 0) return;
    for (ReadyDue& ready : talk_.readies) {
        if (ready.granted < talk_.seatedAt) continue;
        ready.putOff(waited);
    }
}

bool Referee::cutShort() {
    const DateTime now = server_.now();
    const auto shown =
        std::ranges::find_if(talk_.readies, [&](const ReadyDue& ready) { return ready.shownUntil > now; });
    if (shown == talk_.readies.end()) return false;
    shown->shownUntil = now;
    return true;
}

void Referee::setReadyAfterPause(double seconds) {
    if (talk_.paused && !talk_.changedWhilePaused) {
        talk_.readyAfterPauseBefore = talk_.readyAfterPause;
        talk_.changedWhilePaused = true;
    }
    talk_.readyAfterPauseLast = talk_.readyAfterPause;
    talk_.readyAfterPauseSetAt = server_.now();
    talk_.readyAfterPause = seconds;
}

void Referee::handEnded() {
    const TableState* table = tables_.state();
    if (!table) return;
    const int me = table->playerSeat;
    const Outcome& outcome = table->result.seats[me];
    const double shown = pace::result(table->result);
    if (table->result.winner != kNobody) {
        setReadyAfterPause(1);
        return owesReady(1, shown);
    }
    // A draw: the players in the re-game ask for it, and so does one offered a seat in it that they can pay.
    const bool inRegame = table->live(me);
    setReadyAfterPause(inRegame ? 3 : 0);
    if (inRegame || (outcome.regameFee > 0 && outcome.regameFee < table->money(me))) owesReady(3, shown);
}

void Referee::replied(int code, std::string_view reply) {
    const DateTime now = server_.now();
    if (const TableState* table = tables_.state(); table && table->betting.turn == table->playerSeat) {
        talk_.turnTold = table->betting;
        talk_.turnToldAt = now;
    }
    switch (code) {
        case 1007: talk_.mayLogIn = true; break;
        case 1016:
            talk_.mayLogIn = true;
            ++talk_.logOutsDue;
            break;
        case 1003:
        case 1004:
        case 1009:
        case 1013:
        case 1014: talk_.nicknameAsked = true; break;
        case 1001:
        case 1011: talk_.nicknameAsked = false; break;
        case 201: talk_.cardsDealt = true; break;
        case 7011: talk_.takenByAll.clear(); break;
        case 6011: talk_.spunAt = now; break;
        case 3011: {
            talk_.hasSat = true;
            talk_.leaveAsked = false;
            // The readies that crossed a change of tables are taken at the new one.
            if (!std::exchange(talk_.changeAsked, false)) talk_.readies.clear();
            talk_.readyAfterPause = 1;
            talk_.changedWhilePaused = false;
            talk_.saidAt = {};
            talk_.seatLeftAt = {};
            talk_.dealtAt = now;
            talk_.seatedAt = now;
            talk_.tableUnseen = true;
            talk_.voteAsked = false;
            // A table drawn in the middle of a hand asks for the next one at once, and again as it starts.
            if (parsed(reply).value("rp", false)) owesReady(0);
            owesReady(3);
            break;
        }
        case 3032: talk_.changeAsked = false; break;
        case 3014:
            if (const int seat = parsed(reply).value("seat", -1); seat >= 0 && seat < kSeats) {
                talk_.seatLeftAt[static_cast<std::size_t>(seat)] = now;
            }
            break;
        case 3051:
            talk_.snapshotAt = now;
            // Any state but between hands ends its drawing with a ready; between hands, it ends an end being shown.
            if (parsed(reply).value("rs", 0) != 0) {
                owesReady(0);
            } else {
                cutShort();
            }
            break;
        case 3121: talk_.dealtAt = now; break;
        case 3071:
            talk_.voteAsked = true;
            talk_.voteAskedAt = now;
            break;
        case 3127: handEnded(); break;
        case 3211: {
            const TableState* table = tables_.state();
            const auto json = parsed(reply);
            if (table && json.value("seat", -1) == table->playerSeat && json.value("join", false)) {
                setReadyAfterPause(3);
            }
            break;
        }
        case 3021:
            // A change of tables that ends in the lobby keeps what crossed it.
            if (!std::exchange(talk_.changeAsked, false)) talk_.readies.clear();
            // A paused client leaves once it resumes.
            talk_.leavingUntil = now.plusSeconds(kSceneChange);
            break;
        default: break;
    }
}

std::string Referee::describe() const {
    std::string state = server_.signedIn() ? "signed in" : "not signed in";
    if (talk_.nicknameAsked) state += ", asked for a nickname";
    const TableState* table = tables_.state();
    if (!table) {
        state += talk_.hasSat ? ", not seated" : ", not seated since the connection began";
        if (talk_.hasSat && talk_.leaveAsked) state += ", has asked to leave";
        return state;
    }
    const int me = table->playerSeat;
    state +=
        fmt::format(", seated at seat {}, {}{}", me, phaseName(table->phase), table->regame ? " of a re-game" : "");
    if (table->betting.turn != kNobody) state += fmt::format(", the turn of seat {}", table->betting.turn);
    if (!table->live(me)) state += ", not in the hand";
    return state + fmt::format(", {} ready requests due", talk_.readies.size());
}

}  // namespace darov::standin
