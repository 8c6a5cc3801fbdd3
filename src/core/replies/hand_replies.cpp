/*
 * Follows one hand at the table from the deal to the result. gameStart resets the room and deals,
 * setOpenCard and secondCard move it on to the next round, betting applies the bets and the turn,
 * and result closes the hand and returns the room to idle. They share GameRoom and its seated
 * users, and the table screen is told once the state it concerns has been written. Rows are
 * matched to players through seatedPlayer; a row that matches nobody is skipped and the rest still
 * count.
 */
#include <algorithm>

#include "core/replies/table_reading.h"
#include "platform/host/log.h"

namespace darov::replies {
namespace {

constexpr int kBettingStateDie = 6;
constexpr float kFinalPairDelay = 1;
constexpr float kFinalPairSeconds = 10;

/// An id that is no card is kept as 0, which the table draws face down: the server still deals the player in.
void readOwnCards(const Reply& row, bool threeCards) {
    const auto card = [&](std::string_view key) {
        const int id = row.int32(key);
        if (!isCard(id)) logWarning("dealt {} as {}, which is no card", key, id);
        return isCard(id) ? id : 0;
    };
    // A two-card game does not read card3 and puts 0 in the third place, so no card of an earlier
    // hand remains there.
    User::Instance().cardNum = {card("card1"), card("card2"), threeCards ? card("card3") : 0};
}

void readTurn(const Reply& row, User& player) {
    player.isBetting = row.boolean("betting");
    readFirst(row, "isFirst", player);
}

/// A hand that cannot be shown whole is not shown.
std::vector<int> readShownHand(const Reply& row) {
    std::vector<int> cards = stringToNum(row, "jb");
    // A third entry of 0 is dropped before the checks: 4, 9, 0 becomes the pair 4, 9. Four
    // entries, or a single one, give an empty hand.
    if (cards.size() == 3 && cards.back() == 0) cards.pop_back();
    if (cards.size() < 2 || cards.size() > 3 || !std::ranges::all_of(cards, isCard)) cards.clear();
    return cards;
}

void readSeatResult(const Reply& row, User& player) {
    player.isFreeCharge = row.boolean("fc");
    player.asset = row.int64("as");
    player.obtainAsset = row.int64("oa");
    player.ddaengMoney = row.int64("da");
    player.winCards = readShownHand(row);
    player.winPoint = row.int32("po");
    // Only a winning row writes the seat. result sets it to kNoSeat beforehand, so a hand without
    // a winner keeps that, and with several winning rows the last one stands.
    if (row.boolean("win")) GameRoom::Instance().winnerSeat = player.seat;
    player.isAllin = row.boolean("isai");
    player.isPlaying = row.boolean("pl");
    player.jackpotAsset = row.int64("ja");
    readHonours(row, player);
    player.drawJoinAsset = row.int64("draw_a");
    player.isNextDrawJoin = row.boolean("draw");
}

void readBet(const Reply& row, User& player) {
    player.bettingState = row.int32("bettingState");
    player.asset = row.int64("asset");
    player.nowBettingMoney = row.int64("bettingStageAsset");
    player.bettingMoney = row.int64("bettingAsset");
    // Both marks are only set here, never cleared: a later bet with money left does not undo an
    // all-in.
    if (player.asset == 0) player.isAllin = true;
    if (player.bettingState == kBettingStateDie) player.isDie = true;
}

}  // namespace

void gameStart(const Reply& reply) {
    GameRoom& room = GameRoom::Instance();
    // Everyone is reset before the rows are read, so a player whom the reply leaves out does not
    // carry the marks of the last hand into this one.
    for (User* player : room.users.taken()) player->isPlaying = player->isCardSelect = false;
    const std::string game = reply.text("game");
    const bool threeCards = game == kThreeCardGame;
    tellTable(&TableScreen::setGameName, game);
    room.drawGame = reply.boolean("draw_game");

    for (const Reply& row : reply.rows("clients")) {
        User* player = seatedPlayer(row);
        if (!player) continue;
        player->asset = row.int64("asset");
        readTurn(row, *player);
        player->isPlaying = row.boolean("playing");
        if (isOwn(*player)) readOwnCards(row, threeCards);
    }

    // A three-card hand waits here for the open cards, and setOpenCard moves it to the first
    // round. Other games start betting at once.
    room.roomState = threeCards ? kRoomOpenCardPick : kRoomFirstRound;
    room.isPlaying = true;
    room.totalMoney = reply.int64("totalGameMoney");
    // A hand that ended on an uncalled raise leaves its amount behind.
    room.callMoney = 0;
    // Must be set before the screen is told, as the two calls below follow from the finished
    // state.
    room.nextBettingNum = seatOrNone(reply, "nextSeat");
    tellTable(&TableScreen::gamestart);
    tellTable(&TableScreen::getCard);
}

void userCardSelect(const Reply& reply) {
    User* player = seatedPlayer(reply);
    if (!player) return;
    player->isCardSelect = true;
    tellTable(&TableScreen::changeCardSelectMark, player->seat);
}

void setOpenCard(const Reply& reply) {
    GameRoom& room = GameRoom::Instance();
    for (const Reply& row : reply.rows("clients")) {
        User* player = seatedPlayer(row);
        if (!player) continue;
        readTurn(row, *player);
        player->isPlaying = row.boolean("playing");
        // The turn comes from the rows here, not from a field of its own. If no row is betting,
        // the seat from gameStart stays.
        if (player->isBetting) room.nextBettingNum = player->seat;
        const int card = row.int32("openCard");
        player->openCardNum = isCard(card) ? card : 0;
    }
    room.roomState = kRoomFirstRound;
    tellTable(&TableScreen::setOtherOpenCard);
}

void betting(const Reply& reply) {
    User& own = User::Instance();
    own.isPlaying = reply.boolean("playing");
    own.isBetting = reply.boolean("betting");
    own.isDie = reply.boolean("die");
    own.isFirst = reply.boolean("isFirst");

    GameRoom& room = GameRoom::Instance();
    // The room's values are read ahead of the rows because the loop over the bets compares seats
    // with nextBettingNum.
    room.orderNum = seatOrNone(reply, "first_seat");
    room.nextBettingNum = seatOrNone(reply, "nextBetting");
    room.callMoney = reply.int64("callAsset");
    room.totalMoney = reply.int64("totalAsset");
    room.isOverBetting = reply.boolean("over_betting");
    room.isGovermentLimit = reply.boolean("goverment_limit");

    for (const Reply& row : reply.rows("clients")) {
        if (!row.boolean("side_betting")) continue;
        // A false value is skipped above, so this reply can add a side bet but not take one back.
        if (User* player = seatedPlayer(row)) player->isSideBetting = true;
    }

    for (const Reply& row : reply.rows("betted")) {
        User* bettor = seatedPlayer(row);
        if (!bettor) continue;
        readBet(row, *bettor);
        // Every seated player is updated, not just the bettor, so that the previous turn is
        // cleared. With nextBettingNum 3, seat 3 alone is marked. This comes before showBetting so
        // that the screen finds the new turn.
        for (User* player : room.users.taken()) player->isBetting = player->seat == room.nextBettingNum;
        tellTable(&TableScreen::showBetting, bettor->seat, bettor->nowBettingMoney);
    }
}

void secondCard(const Reply& reply) {
    GameRoom& room = GameRoom::Instance();
    room.roomState = kRoomSecondRound;
    for (const Reply& row : reply.rows("clients")) {
        User* player = seatedPlayer(row);
        if (!player) continue;
        player->asset = row.int64("asset");
        readTurn(row, *player);
    }
    room.nextBettingNum = seatOrNone(reply, "nextSeat");
    tellTable(&TableScreen::getCard);
}

void showResultCardSelect(const Reply&) {
    // userCardSelect sets these marks one by one as choices arrive, so they are cleared here
    // before the final choice begins.
    for (User* player : GameRoom::Instance().users.taken()) player->isCardSelect = false;
    tellTable(&TableScreen::showResultCardSelectAfter, kFinalPairDelay, kFinalPairSeconds);
}

void result(const Reply& reply) {
    GameRoom& room = GameRoom::Instance();
    room.roomState = kRoomIdle;
    room.isAllDie = reply.boolean("ad");
    room.isPlaying = false;
    room.winnerSeat = kNoSeat;
    room.isDraw49 = reply.boolean("draw_49");

    User& own = User::Instance();
    own.recharge = reply.int32("cc");
    own.isBlock = reply.boolean("block");
    own.kickVoteRemainCount = reply.int32("vc");

    // These rows name the seat "st", hence the explicit key.
    for (const Reply& row : reply.rows("cl"))
        if (User* player = seatedPlayer(row, "st")) readSeatResult(row, *player);
    tellTable(&TableScreen::showResult);
}

void regameJoin(const Reply& reply) {
    User* player = seatedPlayer(reply);
    if (!player) return;
    player->isNextDrawJoin = reply.boolean("join");
    player->bettingMoney = reply.int64("betting_asset");
    // The total and the player's money are taken over whether the player joins or declines.
    GameRoom::Instance().totalMoney = reply.int64("total_asset");
    player->asset = reply.int64("asset");
    tellTable(&TableScreen::showUserRegameJoin, player->seat, player->isNextDrawJoin);
}

}  // namespace darov::replies
