/*
 * Feeds the room list's three ways of asking for a room into the shared touch lock test: an open
 * room, a locked one and a new one. Each case names the control to tap twice and the request that
 * may go out once.
 */
#include "support/touch_lock_test.h"

#include "standin/table/tables.h"

namespace darov {
namespace {

TEST_P(TouchLockTest, ASecondTapBeforeTheReplyAsksNothingMore) {
    goThere();
    expectOneRequest();
}

/// Row 0 is open and row 1 is locked with the password 4321.
const auto twoRooms = [](standin::StandIn& server) {
    server.tables().script() = standin::TableScript::calm(2);
    server.tables().rooms() = {{"locked", "우리끼리", "4321", {standin::Game::TwoCard, 6}, 1},
                               {"open", "어서 와요", "", {standin::Game::TwoCard, 6}, 2}};
};

// Both entries expect 3420 and the new room 3410. The locked room needs its pop-up opened and
// filled first, so the steps before the guarded tap differ.
INSTANTIATE_TEST_SUITE_P(
    RoomList, TouchLockTest,
    testing::Values(
        Guarded{"OpenRoom", SceneId::RoomList, {}, "0", 3420, twoRooms},
        Guarded{
            "LockedRoom", SceneId::RoomList, {"1", "passWord_Input", "=4321"}, "SendPassWordRoomGo", 3420, twoRooms},
        Guarded{"NewRoom", SceneId::RoomList, {"OpenMakeRoomPanel"}, "SendCreateRoom", 3410, twoRooms}),
    guardedName);

}  // namespace
}  // namespace darov
