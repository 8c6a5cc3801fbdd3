/*
 * Checks what the room list does while the server has yet to answer a request to enter a room. The
 * fixture scripts the peer to answer 2020, the request for the list, so a 3420 stays pending until
 * a test replies by hand. It connects from another scene, opens the list and clears the peer's
 * record. The tests then tap about and compare the request codes that reached the peer.
 */
#include <fmt/core.h>

#include "core/net/network.h"
#include "platform/scene/input.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"

namespace darov {
namespace {

/// The room list against a server that takes its time over an entry.
class PendingEntry : public GameTest {
protected:
    PendingEntry() : peer(launchWithScriptedPeer()) {
        peer.answer(2020, R"({"code":2021,"rooms":[
            {"channel_name":"twoCard_6","roomname":"open","password":"","hash":"a","type":"gold","seed":1,"count":1},
            {"channel_name":"twoCard_6","roomname":"shut","password":"80860","hash":"b","type":"gold","seed":1,"count":1}]})");
        loadScene(SceneId::Friends);
        drive().frame();
        Network& network = Network::Instance();
        network.run(network.connect(ScriptedPeer::kIp, peer.port()));
        drive().until([&] { return network.isConnected(); });
        loadScene(SceneId::RoomList);
        drive().untilText("open");
        peer.clear();
    }

    // Empties the record after reading it, so the next call reports just what came after this one.
    std::vector<int> requestsIn(double seconds) {
        drive().wait(seconds);
        const std::vector<int> codes = peer.codes();
        peer.clear();
        return codes;
    }

    ScriptedPeer& peer;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(PendingEntry, HoldsEverythingButTheVault) {
    drive().tapText("shut");
    drive().wait(0.3);
    drive().tap("passWord_Input");
    drive().type("1");
    host().input().focused()->edit(EditKey::Enter);
    drive().wait(0.3);

    drive().tapText("open");
    for (const char* control : {"TouchGold", "TouchCash", "TouchStarChip", "ClickBack", "TouchBalance"})
        drive().tap(control);
    drive().back();
    // The 3420 comes from Enter in the password field and the 8050 from TouchBalance. Five seconds
    // are enough for two polls, so the lack of a 2020 shows that polling is held as well.
    EXPECT_THAT(requestsIn(5), ElementsAre(3420, 8050));
    EXPECT_EQ(activeScene(), SceneId::RoomList);
}

TEST_F(PendingEntry, ALockedRoomsPasswordGoesNoFurtherThanTheList) {
    // The list reply brings the room's password, 80860, to the client. Typing a different one, 1,
    // means that a trace of 80860 on screen, in the bytes sent or in the log can come only from
    // that reply.
    drive().tapText("shut");
    drive().wait(0.3);
    EXPECT_THAT(drive().visibleNodes(), testing::Each(testing::Field(&SeenNode::text, Not(HasSubstr("80860")))));
    drive().tap("passWord_Input");
    drive().type("1");
    drive().tap("SendPassWordRoomGo");
    EXPECT_THAT(requestsIn(0.5), ElementsAre(3420));
    EXPECT_THAT(peer.bytes(), Not(HasSubstr("80860")));
    EXPECT_THAT(logText(), Not(HasSubstr("80860")));
}

TEST_F(PendingEntry, EveryRefusalFreesTheListAndResumesThePoll) {
    // The last is a loss limit that has run out already.
    for (const auto& [code, message] : {std::pair{3422, "게임방 입장에 실패 했습니다."},
                                        {3423, "방이 이미 가득차 있습니다."},
                                        {3412, "게임방 생성에 실패 했습니다."},
                                        {3425, "해당방이 존재하지 않습니다."},
                                        {3012, ""},
                                        {3019, ""}}) {
        SCOPED_TRACE(code);
        drive().tapText("open");
        // Longer than the two seconds or so between polls, so a poll that still ran would add a
        // 2020 here.
        EXPECT_THAT(requestsIn(2.5), ElementsAre(3420));
        peer.reply(fmt::format(R"({{"code":{},"time":1000}})", code));
        EXPECT_THAT(requestsIn(1.5), ElementsAre(2020));

        const bool popUp = drive().isVisible("message");
        EXPECT_EQ(popUp ? textOf("message") : "", message);
        // An open pop-up would catch the next round's tap on the room.
        if (popUp) drive().tap("CloseOneButtonPopUp");
    }
}

}  // namespace
}  // namespace darov
