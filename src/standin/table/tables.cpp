/*
 * Routes the player's requests to the one table of this server, by numeric code. At most one Table
 * exists at a time: entering a channel, a listed room or a newly created room all pass through
 * enter, which builds it, and leaving, changing table or signing out ends it. Requests made at a
 * table are wrapped so that they are dropped when there is none. Time reaches the table through
 * tick, which also sends the player away once the table has evicted him.
 */
#include "standin/table/tables.h"

#include <algorithm>
#include <utility>

#include "platform/host/text.h"
#include "standin/features/career.h"

namespace darov::standin {
namespace {

constexpr int kFirstBetCode = 3201;
constexpr int kPhrases = 12;
constexpr int kHighestCard = 110;

// Each row gives hash, name, password, room and player count, in the order of ListedRoom's fields.
// The two locked rooms show their password in the name, since sendRooms sends just a mark for it.
std::vector<ListedRoom> openingRooms() {
    const Room two{Game::TwoCard, kUserRoomChannel};
    const Room three{Game::ThreeCard, kUserRoomChannel};
    const Room twoForChips{Game::TwoCard, kUserRoomChannel, true};
    const Room threeForChips{Game::ThreeCard, kUserRoomChannel, true};
    return {
        {"room1", "초보 환영 천천히 쳐요", "", two, 3},
        {"room2", "화끈하게 한판 하실 분", "", three, 4},
        {"room3", "비밀번호는 1234", "1234", two, 2},
        {"room4", "고수만 모였습니다", "", three, 5},
        {"room5", "스타칩 모으는 방", "", twoForChips, 3},
        {"room6", "별 따러 가실 분", "", threeForChips, 2},
        {"room7", "퇴근하고 한판", "", two, 4},
        {"room8", "동창 모임 7777", "7777", threeForChips, 3},
    };
}

}  // namespace

// The requests registered here are answered with or without a table, the pot of 5020 included.
// Those that need one go through routeTableRequests.
Tables::Tables(Server& server, Jackpots& jackpots) : Feature(server), jackpots_(jackpots), rooms_(openingRooms()) {
    on(2020, &Tables::sendRooms);
    on(3010, &Tables::enterChannel);
    on(3020, &Tables::leave);
    on(3030, &Tables::changeTable);
    on(3410, &Tables::createRoom);
    on(3420, &Tables::enterRoom);
    server.on(5020, [this](const Request&) { jackpots_.sendPot(); });
    routeTableRequests();
}

void Tables::routeTableRequests() {
    // One that crosses the player's leaving on the wire finds no table.
    const auto atTable = [this](int code, Server::Handler handler) {
        server().on(code, [this, run = std::move(handler)](const Request& request) {
            if (table_) run(request);
        });
    };
    // A card that is absent or out of range becomes 0, so the table is still called and has to
    // deal with 0 itself.
    const auto cardIn = [](const Request& request, std::string_view key) {
        return request.numberIn(key, 1, kHighestCard).value_or(0);
    };

    atTable(3015, [this](const Request& request) {
        if (const auto seat = request.numberIn("seat", 0, kSeats - 1)) table_->sendSeatInformation(*seat);
    });
    // state() is not null in here, because atTable has checked table_ first.
    atTable(3040, [this](const Request& request) {
        if (const auto phrase = request.numberIn("num", 1, kPhrases)) say(state()->playerSeat, *phrase);
    });
    atTable(3050, [this](const Request&) { table_->sendSnapshot(); });
    atTable(3060, [this](const Request&) { table_->pause(); });
    atTable(3061, [this](const Request&) { table_->resume(); });
    atTable(3070, [this](const Request& request) {
        if (const auto seat = request.numberIn("seat", 0, kSeats - 1)) proposeKick(state()->playerSeat, *seat);
    });
    atTable(3080, [this](const Request& request) { table_->company().playerVotes(request.flag("vote")); });
    atTable(3110, [this](const Request&) { table_->ready(); });
    atTable(3122, [=, this](const Request& request) { table_->showCard(cardIn(request, "card")); });
    atTable(3126, [=, this](const Request& request) {
        table_->playPair({cardIn(request, "card1"), cardIn(request, "card2")});
    });
    atTable(3210, [this](const Request& request) { table_->answerRegame(request.flag("join")); });
    // Each bet has a code of its own, 3201 plus its value: value 2 arrives as 3203. The loop takes
    // Die for the last value, so a bet placed after it in the enum would get no handler.
    for (int bet = 0; bet <= static_cast<int>(Bet::Die); ++bet) {
        atTable(kFirstBetCode + bet, [this, bet](const Request&) { table_->bet(static_cast<Bet>(bet)); });
    }
}

// The clock moves on even without a table, so the table is advanced by the time since the last
// tick alone. Eviction is looked at after the advance, and leave destroys the table, so nothing
// may use it afterwards.
void Tables::tick() {
    const DateTime before = std::exchange(lastTick_, now());
    if (!table_) return;
    table_->advance(now().secondsSince(before));
    if (table_->evicted()) leave();
}

// Unlike leave, this plays the table out instead of forfeiting, and sends no 3021.
void Tables::signedOut() {
    if (table_) table_->playOut();
    table_.reset();
}

int Tables::usualCompany() {
    return random().between(2, kSeats - 1);
}

// Star chips must exceed the seed: exactly the seed is not enough. For gold the channel's own
// limits decide.
bool Tables::affords(const Room& room) const {
    return room.starChips ? account().starChips > room.seed() : kChannels[room.channel - 1].admits(account().money);
}

// A block is looked at first, so that its own answer goes out instead of `refusal`. The clock is
// set just before the table is built; otherwise the first tick would also count time from before
// the player sat down.
void Tables::enter(const Room& room, int computers, int refusal) {
    if (isBarredFrom(room, server()) && refuseBlockedEntry(server())) return;
    if (table_ || !affords(room)) return send(refusal);

    lastTick_ = now();
    table_.emplace(server(), jackpots_, script_, room, computers);
}

void Tables::enterChannel(const Request& request) {
    const auto room = messages::parseChannelName(request.text("channel"));
    if (!room || room->userMade()) return send(3012);
    // The argument of value_or is evaluated in any case, so a random number is drawn even when the
    // script fixes the company.
    enter(*room, script_.computers.value_or(usualCompany()), 3012);
}

void Tables::sendRooms() {
    std::vector<Fields> rows;
    for (const ListedRoom& listed : rooms_) {
        rows.push_back({{"channel_name", messages::channelName(listed.room)},
                        {"roomname", listed.name},
                        // The client only needs to know that there is one.
                        {"password", listed.password.empty() ? "" : "*"},
                        {"hash", listed.hash},
                        {"type", listed.room.starChips ? "coin" : "gold"},
                        {"seed", listed.room.seed()},
                        {"count", listed.players}});
    }
    send(2021, {{"rooms", rows}});
}

void Tables::enterRoom(const Request& request) {
    const auto listed = std::ranges::find(rooms_, request.text("hash"), &ListedRoom::hash);
    // The checks run from the room's identity to its password to its free seats, and the first
    // that fails picks the code. An open room has an empty password, so a request that carries one
    // for it gets 3424.
    if (listed == rooms_.end() || messages::channelName(listed->room) != request.text("channel")) return send(3425);
    if (listed->password != request.text("password")) return send(3424);
    if (listed->players >= kSeats) return send(3423);
    // The listed players become the computer players: room1, with 3, seats three unless the script
    // says otherwise.
    enter(listed->room, script_.computers.value_or(listed->players), 3422);
}

void Tables::createRoom(const Request& request) {
    auto room = messages::parseChannelName(request.text("channel"));
    const std::string type = request.text("type");
    // An empty password passes, as it contains no character other than digits; a name of blanks
    // alone does not. Both are checked here and not kept: the room is not added to rooms_.
    const bool sound = room && room->userMade() && (type == "gold" || type == "coin") &&
                       !trimmed(request.text("roomname")).empty() &&
                       request.text("password").find_first_not_of("0123456789") == std::string::npos;
    if (!sound) return send(3412);
    room->starChips = type == "coin";
    enter(*room, 0, 3412);
}

void Tables::changeTable() {
    if (!table_) return;
    // A copy, because the table that holds the original is destroyed below.
    const Room room = state()->room;
    if (room.userMade() || state()->live(state()->playerSeat) || !affords(room) || script_.noOtherTable) {
        return send(3032);
    }
    // The old table must be gone before enter, which refuses while there is one. The bar is
    // checked after the forfeit, and a barred player is told that he has left.
    table_->forfeit();
    table_.reset();
    if (isBarredFrom(room, server())) return sendLeft();
    enter(room, script_.computers.value_or(usualCompany()), 3032);
}

void Tables::leave() {
    // The referee holds back a second request, whose answer the client would take for the star chips it has left.
    if (!table_) return;
    // Forfeiting comes before sendLeft, so that any change it makes to the money is in the amount
    // reported.
    table_->forfeit();
    table_.reset();
    sendLeft();
}

void Tables::sendLeft() {
    send(3021, {{"asset", account().money}});
}

}  // namespace darov::standin
