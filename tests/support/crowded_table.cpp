/*
 * Fills the shared game state by hand and loads the table from it, so no server has to deal a
 * hand. throwEveryChip() works on the table that openCrowdedTable() has opened.
 */
#include "support/crowded_table.h"

#include "app/driver.h"
#include "core/screens/table_screen.h"
#include "core/state/all_object.h"
#include "core/state/game_room.h"
#include "core/state/scenes.h"
#include "table/game_manager.h"
#include "table/table.h"

namespace darov {

void openCrowdedTable(Driver& drive) {
    Darov::Instance().currentChannelName = "threeCard_5";
    User& my = User::Instance();
    my.gameName = kThreeCardGame;
    my.seat = 0;
    my.cardNum = {3, 8, 110};

    GameRoom& room = GameRoom::Instance();
    room.gameName = kThreeCardGame;
    room.seedMoney = 50'000'000;
    room.isPlaying = true;
    room.roomState = kRoomSecondRound;
    room.nextBettingNum = kNoSeat;
    room.users.reset(my);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The player's own entry is already in the room after reset(), so the other seats alone
        // are added.
        User& player = seat == my.seat ? my : *room.users.add({.seat = seat});
        player.nickname = "선수" + std::to_string(seat + 1);
        player.avatar = player.madeAllinCount = player.openCardNum = seat + 1;
        player.asset = 9'000'000'000'000;
        player.isPlaying = true;
    }
    // The state must be complete before this, as the scene is built from it.
    loadScene(SceneId::Table);
    drive.frame();
}

void throwEveryChip() {
    constexpr std::int64_t kLargestChip = 10'000'000'000;
    table::Pot& pot = dynamic_cast<GameManager&>(*AllObject::Instance().GM).features().pot;
    pot.removeChips();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each seat throws 10,000,000,000 * 1,000 / 5 = 2,000,000,000,000, which is 200 of the
        // largest chips, so five seats use up the pool.
        pot.showMovingChip(seat, kLargestChip * table::kChipPoolSize / kSeatCount, false);
    }
}

}  // namespace darov
