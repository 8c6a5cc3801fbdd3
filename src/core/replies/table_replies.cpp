/*
 * Applies the replies that enter, restore and leave a table, and the seat, chat and kick-vote
 * messages in between. Entry and snapshot share seatEveryone and differ in the row reader they
 * hand it; entry then loads the table scene, while a snapshot has the open table redraw. The seat
 * messages work on one record and pass its seat number on through tellTable. A getter that throws
 * ends the handler there, and whatever was written before it stays.
 */
#include <algorithm>

#include "core/replies/table_reading.h"
#include "core/sound/sound_managers.h"
#include "core/state/darov.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "platform/host/log.h"

namespace darov::replies {
namespace {

// The strict counterpart of seatOrNone, for replies that mean nothing without a real seat.
int requireSeat(const Reply& reply, std::string_view key) {
    const int seat = reply.int32(key);
    if (!isSeat(seat)) throw ReplyError(key, "is not a seat");
    return seat;
}

void readChannel(const Reply& reply) {
    const std::string& channel = Darov::Instance().currentChannelName = reply.text("channel");
    const bool twoCards = channel.find(kTwoCardGame) != channel.npos;
    // The channel name is stored by now. If it names neither game, gameName and the saved card
    // count stay as they were; if it names both, the two-card game wins.
    if (!twoCards && channel.find(kThreeCardGame) == channel.npos) return;
    User::Instance().gameName = twoCards ? kTwoCardGame : kThreeCardGame;
    prefs::kCardCount.set(twoCards ? 2 : 3);
}

void readRoomState(const Reply& reply, GameRoom& room) {
    room.drawGame = reply.boolean("draw_game");
    room.isPlaying = reply.boolean("rp");
    // "rs" is read only while a hand is on, so an idle room's reply may omit it. remainingTurnTime
    // and readSnapshotSeat depend on this state, so it has to be read before them.
    room.roomState = room.isPlaying ? reply.int32("rs") : kRoomIdle;
    room.totalMoney = reply.int64("tgm");
}

void readIdentity(const Reply& row, User& player) {
    player.id = row.text("id");
    player.nickname = row.text("nn");
    player.avatar = row.int32("pn");
    player.voice = row.text("vc");
}

/// What an entry and a snapshot both say of a seat.
void readSeat(const Reply& row, User& player) {
    player.asset = row.int64("as");
    player.isPlaying = row.boolean("pl");
    player.isDie = row.boolean("d");
    if (isOwn(player)) {
        std::vector<int> cards = stringToNum(row, "cd");
        // Pads with 0 or cuts, so that the copy cannot run past cardNum: if that had three places,
        // "5,9" would become 5, 9, 0.
        cards.resize(player.cardNum.size());
        std::ranges::copy(cards, player.cardNum.begin());
    }
    readFirst(row, "if", player);
    player.isAllin = row.boolean("iai");
    player.isSideBetting = row.boolean("isb");
    player.isCardSelect = row.boolean("cs");
    readHonours(row, player);
    player.forceOut = row.boolean("vote");
    player.dieCardCount = row.int32("dcc");
    // "oc" must be present but may be empty, which would not convert to a number. In that case
    // openCardNum keeps its value.
    if (!row.text("oc").empty()) {
        const int card = row.int32("oc");
        player.openCardNum = isCard(card) ? card : 0;
    }
}

/// Seats everyone that the reply lists, the other players in new records, and has `read` fill each.
void seatEveryone(const Reply& reply, void (*read)(const Reply&, User&)) {
    User& own = User::Instance();
    Seats& seats = GameRoom::Instance().users;
    // The rows and the own seat are read before the reset, so a reply that lacks either throws
    // while the old seating still stands. A bad member inside a row throws later, with the seats
    // only partly filled.
    const std::vector<Reply> rows = reply.rows("cl");
    own.seat = requireSeat(reply, "st");
    seats.reset(own);
    for (const Reply& row : rows) {
        const int seat = row.int32("st");
        // The own row fills the User singleton itself, because isOwn compares addresses. A seat
        // that cannot be added yields null, and only that row is skipped.
        if (User* player = seat == own.seat ? &own : seats.add({.seat = seat}))
            read(row, *player);
        else
            logWarning("skipped a player at seat {}, which does not exist", seat);
    }
}

void readEntrySeat(const Reply& row, User& player) {
    readIdentity(row, player);
    readSeat(row, player);
}

void readSnapshotSeat(const Reply& row, User& player) {
    GameRoom& room = GameRoom::Instance();
    if (!isOwn(player)) readIdentity(row, player);
    readSeat(row, player);
    player.bettingState = row.int32("bst");
    player.drawJoinAsset = row.int64("draw_a");
    // Replaces the "cs" value that readSeat has just stored, so it has to come after that call.
    if (room.roomState == kRoomFinalPair) player.isCardSelect = row.boolean("cs2");
    player.isBetting = row.boolean("bt");
    if (player.isBetting) room.nextBettingNum = player.seat;
}

/// In whole seconds. A betting turn is shown three seconds short, or one long while the next card is being squeezed.
float remainingTurnTime(const Reply& reply) {
    const Weak<TableScreen>& table = AllObject::Instance().GM;
    std::int64_t milliseconds = reply.int32("result_time");
    // With 15500 ms a betting turn gives 12500 and so 12 seconds, or 16500 and so 16 while
    // squeezing. The final pair takes the time unadjusted, 15 seconds. Without a table the shorter
    // time applies.
    if (GameRoom::Instance().roomState != kRoomFinalPair) milliseconds += table && table->isHiddenTime() ? 1000 : -3000;
    const std::int64_t seconds = milliseconds / 1000;
    return static_cast<float>(seconds);
}

}  // namespace

void SuccessChannelIn(const Reply& reply) {
    User& own = User::Instance();
    GameRoom& room = GameRoom::Instance();
    BG_Manager::Instance().isChange = true;
    readChannel(reply);
    own.isGameRoom = true;
    own.isPlaying = false;
    own.kickVoteRemainCount = reply.int32("vtc");

    room.gameName = reply.text("game");
    room.seedMoney = reply.int32("ia");
    readRoomState(reply, room);
    room.isStarChipGame = reply.boolean("star");
    // Keeps the asset from before the game; seatEveryone then overwrites own.asset with the amount
    // in the own row.
    if (room.isStarChipGame) own.realAsset = own.asset;
    seatEveryone(reply, readEntrySeat);

    // Reached only once the whole reply has been read: an exception further up leaves the current
    // scene in place.
    ParseCode::Instance().isGameRoomMaking = true;
    loadScene(SceneId::Table);
}

void showRoomStateInPlaying(const Reply& reply) {
    GameRoom& room = GameRoom::Instance();
    tellTable(&TableScreen::setGameName, reply.text("game"));
    room.isDraw49 = reply.boolean("draw_49");
    if (reply.has("cc")) User::Instance().recharge = reply.int32("cc");
    readRoomState(reply, room);
    // Has to follow readRoomState, since the adjustment depends on the new roomState.
    room.remainTime3051 = remainingTurnTime(reply);
    room.isGovermentLimit = reply.boolean("goverment_limit");
    room.isOverBetting = reply.boolean("over_betting");
    room.callMoney = reply.int64("ca");
    // Cleared first because readSnapshotSeat sets it only for a player who is betting. If nobody
    // is, it stays kNoSeat.
    room.nextBettingNum = kNoSeat;
    seatEveryone(reply, readSnapshotSeat);

    // Only now, so that the table asks again after a snapshot that could not be read.
    tellTable(&TableScreen::snapshotArrived);
    tellTable(&TableScreen::setScreen);
}

void userIn(const Reply& reply) {
    Seats& seats = GameRoom::Instance().users;
    // Filled as a local record and added only after every member has been read, so a bad reply
    // seats nobody.
    User player{.seat = requireSeat(reply, "seat")};
    if (seats[player.seat] == &User::Instance()) throw ReplyError("seat", "is the own seat");
    player.asset = reply.int64("asset");
    player.avatar = reply.int32("profile");
    player.nickname = reply.text("nickname");
    player.id = reply.text("id");
    player.voice = reply.text("voice");
    readHonours(reply, player);
    seats.add(player);
    tellTable(&TableScreen::userIn, player.seat);
}

void userOut(const Reply& reply) {
    const User* player = seatedPlayer(reply);
    // Taken before the early return, so the vote count is updated even when the seat is empty or
    // the own one.
    User::Instance().kickVoteRemainCount = reply.int32("vote_count");
    if (!player || isOwn(*player)) return;
    // The table is told before the removal because it may still look up the record during the
    // call.
    tellTable(&TableScreen::userOut, player->seat);
    GameRoom::Instance().users.remove(player->seat);
}

void showUserInfo(const Reply& reply) {
    User* player = seatedPlayer(reply);
    if (!player) return;
    player->totalScoreWin = reply.int32("totalScoreWin");
    player->totalScoreLose = reply.int32("totalScoreLose");
    player->scoreWin = reply.int32("scoreWin_room");
    player->scoreLose = reply.int32("scoreLose_room");
    player->todayMoneyChange = reply.int64("todayMoneyChange");
    player->madeAllinCount = reply.int32("all_in_count");
    tellTable(&TableScreen::showUserInfo, player->seat);
}

void roomOut(const Reply& reply) {
    User::Instance().isGameRoom = false;
    const std::int64_t asset = reply.int64("asset");
    // With a table open the new asset is not stored yet: it travels through roomOutSound to
    // roomOut2, which also changes the scene. Without one it is stored here and the scene stays.
    if (AllObject::Instance().GM)
        tellTable(&TableScreen::roomOutSound, asset);
    else
        User::Instance().asset = asset;
}

void roomChangeFailure(const Reply&) {
    tellTable(&TableScreen::changeRoomFailed);
}

void showEmoticon(const Reply& reply) {
    const int chat = reply.int32("chat");
    if (chat < 1 || chat > kChatPhrases) throw ReplyError("chat", "is not a phrase");
    if (const User* player = seatedPlayer(reply)) tellTable(&TableScreen::showChat, player->seat, chat);
}

void showKickPopup(const Reply& reply) {
    if (const User* player = seatedPlayer(reply)) tellTable(&TableScreen::showKickAgreePopup, player->seat);
}

void kickResult(const Reply& reply) {
    const bool passed = reply.boolean("vote");
    if (!passed) {
        // A failed vote is announced to everyone except the player at the named seat.
        if (requireSeat(reply, "seat") != User::Instance().seat)
            tellTable(&TableScreen::showPopUp, "반대표로 인해 강퇴가 취소되었습니다.", false);
        return;
    }

    User* player = seatedPlayer(reply);
    if (!player) return;
    // The own player is only marked with forceOut, with no pop-up; the notices below are for a
    // vote against somebody else.
    if (isOwn(*player)) {
        player->forceOut = true;
        return;
    }
    tellTable(&TableScreen::showKickReserveSprite, player->seat);
    tellTable(&TableScreen::showPopUp, "투표 만장일치로 \n" + player->nickname + "님 강퇴 예약 되었습니다. ", false);
}

}  // namespace darov::replies

namespace darov {

void ParseCode::roomOut2(std::int64_t asset) {
    User& own = User::Instance();
    const bool userMadeRoom = Darov::Instance().channelNumber() == kUserRoomChannel;
    // In a star chip game the own asset is the coin balance, so it is saved to coin before the
    // next line overwrites it.
    if (userMadeRoom && GameRoom::Instance().isStarChipGame) own.coin = own.asset;
    own.asset = asset;
    loadScene(userMadeRoom ? SceneId::RoomList : SceneId::Lobby);
}

}  // namespace darov
