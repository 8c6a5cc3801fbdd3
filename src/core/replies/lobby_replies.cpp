/*
 * Handles the replies that feed the lobby and the room list: events and offers, channel counts,
 * rooms, the spin, refused entries and the jackpot winners. Data goes into Darov, User or
 * ParseCode first, and then the screen that shows it is told or, for the jackpot, a scene is
 * loaded. A screen may have closed before its reply arrives; most of the state is stored even
 * then, but a room list is dropped.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/replies/account_reading.h"
#include "core/replies/handlers.h"
#include "core/screens/lobby_screen.h"
#include "core/screens/room_list_screen.h"
#include "core/state/darov.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "core/state/user.h"

namespace darov::replies {
namespace {

constexpr int kRoomListLossLimitPopUp = 15;

RoomListData readRoom(const Reply& row) {
    // Only whether the password is empty is kept, as open or locked; the text itself does not
    // reach RoomListData.
    return {.roomname = row.text("roomname"),
            .hash = row.text("hash"),
            .channel_name = row.text("channel_name"),
            .type = row.text("type"),
            .seed = row.int32("seed"),
            .count = row.int32("count"),
            .passwordroom = row.text("password").empty() ? kRoomOpen : kRoomLocked};
}

/// The winners of one period, of both games.
std::vector<JackpotData> jackpotWinners(const std::vector<Reply>& groups) {
    std::vector<JackpotData> winners;
    for (const Reply& group : groups) {
        for (const char* game : {kTwoCardGame, kThreeCardGame}) {
            // A group may hold one game or both. A missing key is skipped, so winners keep the
            // server's order within each game of a group.
            if (!group.has(game)) continue;
            for (const Reply& row : group.rows(game))
                winners.push_back({row.text("rank"), row.text("nick"), game, row.int64("asset")});
        }
    }
    return winners;
}

// Takes the list by value and filters that copy, so the combined list passed in stays whole.
std::vector<JackpotData> winnersOf(std::string_view game, std::vector<JackpotData> winners) {
    std::erase_if(winners, [game](const JackpotData& winner) { return winner.game_name != game; });
    return winners;
}

}  // namespace

void GetETC(const Reply& reply) {
    Darov& darov = Darov::Instance();
    User& user = User::Instance();
    darov.chance_type_InShop = reply.int32("chance");
    darov.chanceInShop = darov.chance_type_InShop != 0;
    // Ends one second later than the server says: a time of 60 gives 61 seconds from now. The
    // block time below gets no such second.
    darov.chance_time_Inshop = now().plusSeconds(reply.int32("time") + 1.0);
    user.isBlock = reply.boolean("block");
    user.block_time_60Jo = now().plusSeconds(reply.int32("block_time"));
    user.isMessageNew = reply.boolean("mailbox");
    // The one optional field here. Without it the earlier sale setting stays.
    if (reply.has("shop_sale")) darov.IsShopSaleEvent = reply.boolean("shop_sale");
    darov.IsJewel_Event = reply.boolean("jewel_event");
    darov.IsRoulette_Event = reply.boolean("roulette_event");
    readLimitedOffers(reply);
    // Derived from the list that readLimitedOffers has just replaced, so it has to follow that
    // call.
    darov.IsShopLimeEvent = !ParseCode::Instance().ShopLimitList.empty();
    tell(&ParseCode::mainController, &LobbyScreen::ShowChanceInShop, user.isMessageNew);
}

void SuccessChannelCount(const Reply& reply) {
    // Keys count from 1 while the array starts at 0, so its first entry comes from c_1. A text of
    // 12 is shown as 12명.
    for (int channel = 1; std::string & count : Darov::Instance().channelCount)
        count = reply.text(fmt::format("c_{}", channel++)) + "명";
    tell(&ParseCode::lobbyChannels, &LobbyChannelsScreen::showChannelCount);
}

void SuccessRoomList(const Reply& reply) {
    ParseCode& dispatcher = ParseCode::Instance();
    if (!dispatcher.choiceController) return;

    std::vector<RoomListData> rooms;
    std::vector<RoomListData> lockedRooms;
    for (const Reply& row : reply.rows("rooms")) {
        RoomListData room = readRoom(row);
        (room.passwordroom == kRoomLocked ? lockedRooms : rooms).push_back(std::move(room));
    }
    // Open rooms go from emptiest to fullest, and locked ones follow in the server's order. Open
    // 4, locked 1, open 2 becomes open 2, open 4, locked 1.
    std::ranges::sort(rooms, {}, &RoomListData::count);
    rooms.insert(rooms.end(), lockedRooms.begin(), lockedRooms.end());

    dispatcher.RoomList = std::move(rooms);
    // The list has been moved from by now, so the screen is given the stored one.
    dispatcher.choiceController->RefreshRoomList(dispatcher.RoomList);
}

void SuccessSpinResult(const Reply& reply) {
    User& user = User::Instance();
    user.asset = reply.int64("asset");
    user.SpinUpdateTime = reply.time("slot_time");
    // Saved as decimal text in milliseconds since the epoch, so the next spin time is also in the
    // preferences and not only in User.
    prefs::kNextSpinTime.set(std::to_string(user.SpinUpdateTime.epochMilliseconds()));
    tell(&ParseCode::lobbySpin, &LobbySpinScreen::ReceiveSpinResult);
}

void FailChannelIn(const Reply&) {
    // Entry can be refused from the lobby or from the room list, so both are told and the one that
    // is gone is skipped.
    tell(&ParseCode::mainController, &LobbyScreen::TouchPossible);
    tell(&ParseCode::choiceController, &RoomListScreen::TouchPossible);
}

void FailChannelIn_Self(const Reply& reply) {
    User::Instance().block_time_daylost = reply.time("time");
    tell(&ParseCode::lobbyChannels, &LobbyChannelsScreen::FailChannelIn_Self);
    tell(&ParseCode::choiceController, &RoomListScreen::setPopUpText, kRoomListLossLimitPopUp);
}

void SuccessJackpotInfo(const Reply& reply) {
    Darov::Instance().twoCard_jackpot_asset = reply.text("twoCard_jackpot_asset");
    Darov::Instance().threeCard_jackpot_asset = reply.text("threeCard_jackpot_asset");

    ParseCode& lists = ParseCode::Instance();
    lists.TotalTotalJackPot = jackpotWinners(reply.rows("total"));
    // The combined list has to be filled first, because both lists by game are filtered from it.
    // The weekly lists below work the same way.
    lists.TotaltwoCardJackPot = winnersOf(kTwoCardGame, lists.TotalTotalJackPot);
    lists.TotalthreeCardJackPot = winnersOf(kThreeCardGame, lists.TotalTotalJackPot);
    lists.WeekTotalJackPot = jackpotWinners(reply.rows("week"));
    lists.WeektwoCardJackPot = winnersOf(kTwoCardGame, lists.WeekTotalJackPot);
    lists.WeekthreeCardJackPot = winnersOf(kThreeCardGame, lists.WeekTotalJackPot);

    // A player who has left the lobby meanwhile stays where they are.
    if (lists.mainController) loadScene(SceneId::Jackpot);
}

}  // namespace darov::replies
