#include "standin/referee.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/host/log.h"
#include "standin/features/gwang_select.h"
#include "standin/features/jewel_mine.h"
#include "standin/features/shop.h"
#include "standin/features/vault.h"
#include "standin/table/tables.h"

namespace darov::standin {
namespace {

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
    bool myTurn() const { return table && table->betting.turn == table->playerSeat; }
};

using Holds = bool (*)(const Facts&, const Request&);

struct Code {
    int request;
    /// What a server answers when the rule is broken; 0 for nothing.
    int refusal = 0;
};

/// Stands for every request but those that may come before the login reply.
constexpr int kEveryOther = -1;
constexpr std::array kBeforeLogin{0, 10, 20, 1020};

struct Rule {
    std::vector<Code> codes;
    const char* says;
    Holds holds;
};

constexpr int kFirstBet = 3201;
constexpr int kBets = 7;

bool isRaise(Bet bet) {
    return bet != Bet::Check && bet != Bet::Call && bet != Bet::Die;
}

bool mayBet(const Betting& betting, Bet bet) {
    // A raise that was reserved during another's turn goes out without a fresh look, and then stands for staying in.
    return isLegal(betting, bet) || (isRaise(bet) && (isLegal(betting, Bet::Check) || isLegal(betting, Bet::Call)));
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
        // Signing in
        {{{20}},
         "once on a connection, and again only after verification was asked for",
         [](const Facts& facts, const Request&) { return facts.talk.mayLogIn; }},
        {{{10, 1002}},
         "only after an answer that asks for a nickname",
         [](const Facts& facts, const Request&) { return facts.talk.nicknameAsked; }},
        {{{kEveryOther}},
         "only after the login reply",
         [](const Facts& facts, const Request&) { return facts.server.signedIn(); }},

        // Coming and going
        {{{3010, 3012}, {3410, 3412}, {3420, 3422}},
         "only while not seated",
         [](const Facts& facts, const Request&) { return !facts.table; }},
        {{{3020}},
         "once for each stay at a table",
         [](const Facts& facts, const Request&) { return facts.talk.hasSat && !facts.talk.leaveAsked; }},
        {{{3030, 3032}},
         "only while seated",
         [](const Facts& facts, const Request&) { return facts.table != nullptr; }},

        // The hand
        {{{3110}},
         "once for each drawing of the table and each hand's end, while seated",
         // None are due away from a table, but those that crossed a change of tables.
         [](const Facts& facts, const Request&) { return facts.talk.readiesDue > 0; }},
        {{{3122}},
         "once, during the open-card pick",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             return table && table->phase == Phase::OpenCard && table->live(table->playerSeat) &&
                    table->holdings[table->playerSeat].openCard == 0;
         }},
        {{{3126}},
         "once, during the final pair",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             return table && table->phase == Phase::FinalPair && table->live(table->playerSeat) &&
                    !table->holdings[table->playerSeat].finalPair;
         }},
        {betCodes(), "only on the player's own turn, once",
         [](const Facts& facts, const Request&) { return facts.myTurn(); }},
        {betCodes(), "only a choice that is open at that turn",
         [](const Facts& facts, const Request& request) {
             return mayBet(facts.table->betting, static_cast<Bet>(request.code - kFirstBet));
         }},
        {{{3210}},
         "only while a re-game join is offered to the player",
         [](const Facts& facts, const Request&) {
             const TableState* table = facts.table;
             return table && table->regame && table->phase == Phase::Waiting &&
                    table->result.seats[table->playerSeat].regameFee > 0;
         }},
        {{{3070}},
         "only while the player has kick votes left, and against another player at the table",
         [](const Facts& facts, const Request& request) {
             const TableState* table = facts.table;
             const auto seat = request.numberIn("seat", 0, kSeats - 1);
             return table && table->kickVotesLeft > 0 && seat && *seat != table->playerSeat && table->players[*seat];
         }},
        {{{3080}},
         "only while a kick vote awaits the player's vote",
         [](const Facts& facts, const Request&) { return facts.tables.awaitsPlayersVote(); }},

        // The wallet
        {{{7020}},
         "only for a mail that is in the box",
         [](const Facts& facts, const Request& request) {
             return std::ranges::count(facts.account().mailbox, request.number("i").value_or(-1), &Mail::index) > 0;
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

        // Mini-games and the spin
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
        {{{6020, 6023}},
         "once in each round",
         [](const Facts& facts, const Request&) { return !facts.gwangSelect.hasBet(); }},
        {{{6020}},
         "only before the round's last minute",
         [](const Facts& facts, const Request&) { return facts.gwangSelect.takesBets(); }},
        // The client rounds its countdown to the second.
        {{{2030}},
         "once for each spin that is due",
         [](const Facts& facts, const Request&) { return facts.server.secondsUntil(facts.account().nextSpin) <= 1; }},
    };
    return kRules;
}

bool names(const Rule& rule, int code, int& refusal) {
    for (const Code& each : rule.codes) {
        const bool named =
            each.request == code || (each.request == kEveryOther && std::ranges::count(kBeforeLogin, code) == 0);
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

bool saysHandRuns(std::string_view reply) {
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    return json.is_object() && json.value("rp", false);
}

}  // namespace

Referee::Referee(Server& server, const Tables& tables, const Shop& shop, const GwangSelect& gwangSelect)
    : server_(server), tables_(tables), shop_(shop), gwangSelect_(gwangSelect) {}

bool Referee::admits(const Request& request) {
    const Facts facts{server_, talk_, tables_.state(), tables_, shop_, gwangSelect_};
    for (const Rule& rule : rules()) {
        int refusal = 0;
        if (!names(rule, request.code, refusal) || rule.holds(facts, request)) continue;
        logError("stand-in: request {} breaks the rule \"{}\" in the state: {}", request.code, rule.says, describe());
        if (refusal != 0) server_.send(refusal);
        return false;
    }
    heard(request);
    return true;
}

void Referee::heard(const Request& request) {
    switch (request.code) {
        case 20: talk_.mayLogIn = false; break;
        case 210: talk_.cardsDealt = false; break;
        // The join pop-up asks for the re-game when it opens, and joining asks again.
        case 3210:
            if (request.flag("join")) ++talk_.readiesDue;
            break;
        case 3020: talk_.leaveAsked = true; break;
        case 3030: talk_.readiesCarried = talk_.readiesDue; break;
        case 3110: --talk_.readiesDue; break;
        // A paused client clears its table as after a hand, and asks for the next one when it resumes.
        case 3060: ++talk_.readiesDue; break;
        default: break;
    }
}

void Referee::replied(int code, std::string_view reply) {
    switch (code) {
        case 1007: talk_.mayLogIn = true; break;
        case 1003:
        case 1004:
        case 1009:
        case 1013:
        case 1014: talk_.nicknameAsked = true; break;
        case 1001:
        case 1011: talk_.nicknameAsked = false; break;
        case 201: talk_.cardsDealt = true; break;
        case 3011:
            talk_.hasSat = true;
            talk_.leaveAsked = false;
            // A table drawn in the middle of a hand asks for the next one at once, and again as it starts.
            talk_.readiesDue = (saysHandRuns(reply) ? 2 : 1) + std::exchange(talk_.readiesCarried, 0);
            break;
        case 3032: talk_.readiesCarried = 0; break;
        case 3051:
            if (saysHandRuns(reply)) ++talk_.readiesDue;
            break;
        case 3127: ++talk_.readiesDue; break;
        // A change of tables that ends in the lobby.
        case 3021: talk_.readiesDue = std::exchange(talk_.readiesCarried, 0); break;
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
    return state + fmt::format(", {} ready requests due", talk_.readiesDue);
}

}  // namespace darov::standin
