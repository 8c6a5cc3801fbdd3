/*
 * Drives the Network singleton through whole connections against a scripted peer and checks what
 * reaches the screens. Replies wait in a queue and leave it one a frame, so a test pushes first,
 * drives frames next and reads ParseCode's last code after that. Requests go the other way and are
 * read back through peer.bytes() or peer.codes(). Time limits are bracketed by a wait just short
 * of the limit and a second one just past it, while lossesShown counts the losses reported.
 */
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "connection/connection_test.h"
#include "connection/mock_table.h"
#include "core/net/framing.h"
#include "core/net/make_code.h"
#include "core/replies/parse_code.h"
#include "core/sound/sound_managers.h"
#include "core/state/all_object.h"
#include "core/state/darov.h"
#include "core/state/user.h"

namespace darov {
namespace {

using testing::ElementsAre;

class Connection : public ConnectionTest {
protected:
    static Network& network() { return Network::Instance(); }
    static int lastCode() { return ParseCode::Instance().code; }

    /// A reply that no handler cares about.
    void push(int code) { peer.reply(R"({"code":)" + std::to_string(code) + "}"); }

    // Returns after 1.1 seconds of driving, long enough for a screen that reports losses to have
    // done so; callers that expect silence or a single report wait longer still.
    void loseLinkIn(SceneId scene) {
        connectIn(scene);
        peer.drop();
        drive.wait(1.1);
    }
};

// Each Hangul syllable takes three bytes in UTF-8, so many of the cuts fall inside a character.
// Decoding a piece before the whole reply has arrived would garble the text.
TEST_F(Connection, AKoreanReplyArrivesWholeHoweverItIsCut) {
    connectIn(SceneId::Lobby);
    const std::string wire = R"({"code":"10021","msg":"잠시 후 점검"}`)";
    // Taking the message out with std::exchange leaves an empty string behind, so a reply lost in
    // the next round cannot pass on the text of the previous one.
    const auto heard = [&] {
        drive.until([&] { return !peer.sending(); });
        return std::exchange(Darov::Instance().personal_notice_msg, "");
    };

    // Cuts run from 1 to size - 1, which keeps both pieces non-empty.
    for (std::size_t cut = 1; cut < wire.size(); ++cut) {
        peer.sendPieces({wire.substr(0, cut), wire.substr(cut)});
        EXPECT_EQ(heard(), "잠시 후 점검") << "cut at " << cut;
    }
    peer.sendByteByByte(wire);
    EXPECT_EQ(heard(), "잠시 후 점검");
}

// All thousand replies are queued before the first frame of the second loop. The scene changes
// with 500 of them still waiting, and 20500 must nevertheless arrive in that same frame.
TEST_F(Connection, ABurstIsDispatchedOneAFrameInOrderAcrossScenes) {
    connectIn(SceneId::Lobby);
    for (int code = 20000; code < 21000; ++code) push(code);
    for (int code = 20000; code < 21000; ++code) {
        if (code == 20500) loadScene(SceneId::Shop);
        drive.frame();
        ASSERT_EQ(lastCode(), code);
    }
}

// The reply is held back, not discarded: entering three scenes leaves the code at 0, and the first
// request sent from Loading releases 9999 on the next frame.
TEST_F(Connection, StartUpScenesGetNoRepliesUntilTheyUseTheConnection) {
    connectIn(SceneId::Lobby);
    push(9999);
    for (const SceneId scene : {SceneId::Splash, SceneId::SignIn, SceneId::Loading}) enter(scene);
    EXPECT_EQ(lastCode(), 0);

    send(MakeCode::RequestLogin());
    drive.frame();
    EXPECT_EQ(lastCode(), 9999);
}

// Entering the table again keeps both replies waiting. Lowering the gate lets 9001 out on one
// frame and leaves 9002 queued; raising it again holds 9002 until the lobby is entered.
TEST_F(Connection, TheGateHoldsRepliesUntilItIsLoweredOrTheTableIsLeft) {
    connectIn(SceneId::Table);
    auto& gate = ParseCode::Instance().isGameRoomMaking;
    gate = true;
    push(9001);
    push(9002);
    enter(SceneId::Table);
    drive.wait(2);
    EXPECT_EQ(lastCode(), 0) << "a change of tables keeps the gate up";

    gate = false;
    drive.frame();
    EXPECT_EQ(lastCode(), 9001);

    gate = true;
    enter(SceneId::Lobby);
    EXPECT_EQ(lastCode(), 9002);
}

// The logout request, code 1020, must still reach the peer although 9001 is stuck at the gate.
// Three seconds exceed the delay after which a real loss would have been shown.
TEST_F(Connection, ClosesWhileRepliesWaitAtTheGateAndReportsNoLoss) {
    connectIn(SceneId::Table);
    ParseCode::Instance().isGameRoomMaking = true;
    push(9001);
    drive.frame();
    send(MakeCode::RequestLogOut());
    network().CloseNetWork();
    drive.wait(3);

    EXPECT_THAT(peer.codes(), ElementsAre(1020));
    EXPECT_FALSE(peer.connected());
    EXPECT_EQ(lossesShown, 0);
}

TEST_F(Connection, RequestsLeaveWholeAndInOrderWhenTheSocketIsFull) {
    connectIn(SceneId::Lobby);
    // 6 << 20 is 6,291,456 filler bytes, meant to exceed what the socket takes in one write, so
    // the small request has to queue behind the remainder.
    const std::string large = R"({"code":"1","a":")" + std::string(6 << 20, 'x') + "\"}";
    send(large);
    send(MakeCode::sendZero());
    drive.until([&] { return peer.bytes().ends_with("{\"code\":\"0\"}\r\n"); });
    // EXPECT_TRUE keeps a failure from printing two strings of six megabytes each.
    EXPECT_TRUE(peer.bytes() == large + "\r\n{\"code\":\"0\"}\r\n");
}

// The request is not saved for the link opened afterwards, and the log names the error without
// repeating the request's arguments.
TEST_F(Connection, ARequestWithoutALinkIsDroppedAndKeptOutOfTheLog) {
    send(MakeCode::GoGameListTouch("8642", "h", "twoCard_6"));
    connectIn(SceneId::Lobby);
    drive.wait(0.05);

    EXPECT_EQ(peer.bytes(), "");
    EXPECT_THAT(logText(), testing::HasSubstr("전송 중 오류 발생!"));
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("8642")));
}

// If the fragment survived, the next reply would be read as {"code":90{"code":9999} and be
// unreadable.
TEST_F(Connection, HalfAReplyIsLostWithItsConnection) {
    connectIn(SceneId::Lobby);
    peer.sendPieces({R"({"code":90)"});
    drive.frame();
    connectIn(SceneId::Lobby);
    push(9999);
    drive.frame();
    EXPECT_EQ(lastCode(), 9999);
}

// The data has no end mark, so the framer keeps collecting until one byte over its limit, and the
// link is then closed.
TEST_F(Connection, AnEndlessReplyCountsAsALostLink) {
    connectIn(SceneId::Lobby);
    peer.sendPieces({std::string(ReplyFramer::kMaxPendingBytes + 1, 'x')});
    drive.until([&] { return !peer.connected(); });
    drive.wait(2);
    EXPECT_EQ(lossesShown, 1);
}

// Indexes 0 to 2 are the start-up scenes and stay silent. The additional five seconds would expose
// a second report.
TEST_F(Connection, ALostLinkIsReportedOnceToEveryScreenFromTheLobbyOn) {
    for (int index = 0; index < std::ssize(kSceneNames); ++index) {
        lossesShown = 0;
        loseLinkIn(static_cast<SceneId>(index));
        drive.wait(5);
        EXPECT_EQ(lossesShown, index >= 3 ? 1 : 0) << kSceneNames[index];
    }
}

// The loss outlives the scene that could not show it; one frame in the lobby is enough to report
// it.
TEST_F(Connection, ALinkLostWhileLoadingIsReportedByTheNextScene) {
    loseLinkIn(SceneId::Loading);
    enter(SceneId::Lobby);
    drive.frame();
    EXPECT_EQ(lossesShown, 1);
}

// The peer keeps its side open throughout, so the change of reachability alone causes the report.
TEST_F(Connection, AChangeOfNetworkCountsAsALostLink) {
    connectIn(SceneId::Shop);
    drive.wait(3);
    EXPECT_EQ(lossesShown, 0);

    host().setReachability(Reachability::MobileData);
    drive.wait(1.1);
    EXPECT_EQ(lossesShown, 1);
}

// The banner comes at once, but the loss report and the queued 9999 are held for a second: neither
// has happened at 0.9 seconds, both have at 1.1.
TEST_F(Connection, TheTableShowsItsBannerAndHearsNothingForASecond) {
    connectIn(SceneId::Table);
    MockTable table;
    AllObject::Instance().GM = &table;
    EXPECT_CALL(table, showPopUp("네트워크 연결이 끊어졌습니다.\n다시 로그인합니다.", false));
    network().ShowNetworkClosePopUp(4);
    push(9999);
    drive.wait(0.9);
    EXPECT_EQ(lossesShown, 0);
    EXPECT_EQ(lastCode(), 0);

    drive.wait(0.2);
    EXPECT_EQ(lossesShown, 1);
    EXPECT_EQ(lastCode(), 9999);
}

// With the shutdown flag set, the splash scene replaces the loss report, and the flag is cleared
// so that it cannot affect a later loss.
TEST_F(Connection, TheTableGoesToTheSplashSceneAfterAnAnnouncedShutdown) {
    Darov::Instance().ServerOutOhMyGod = true;
    loseLinkIn(SceneId::Table);
    drive.wait(1.1);

    EXPECT_EQ(activeScene(), SceneId::Splash);
    EXPECT_FALSE(Darov::Instance().ServerOutOhMyGod);
    EXPECT_EQ(lossesShown, 0);
}

// Loading is already the destination for its own failure, so NotConnectServer stays false there.
// The last attempt passes a host name, which has to be resolved first.
TEST_F(Connection, AFailedConnectLeadsToTheLoadingScene) {
    peer.refuse();
    const std::pair<SceneId, std::string> attempts[] = {{SceneId::Loading, ScriptedPeer::kIp},
                                                        {SceneId::Lobby, ScriptedPeer::kIp},
                                                        {SceneId::Table, ScriptedPeer::kIp},
                                                        {SceneId::Shop, "localhost"}};
    for (const auto& [scene, ip] : attempts) {
        SCOPED_TRACE(sceneName(scene));
        enter(scene);
        // The attempts share singletons, so sound and flag are reset each round; otherwise a value
        // left by the previous scene could satisfy the checks.
        resetSoundManagers();
        BG_Manager::Instance().PlayMainSound();
        User::Instance().NotConnectServer = false;
        network().run(network().connect(ip, peer.port()));
        drive.wait(0.05);

        EXPECT_EQ(activeScene(), SceneId::Loading);
        EXPECT_EQ(User::Instance().NotConnectServer, scene != SceneId::Loading);
        EXPECT_EQ(BG_Manager::Instance().isEnd, scene != SceneId::Table);
    }
}

TEST_F(Connection, FramesGoOnDuringAnUnansweredConnectUntilItTimesOut) {
    // A listener whose queue is full ignores whoever comes next.
    asio::io_context io;
    asio::ip::tcp::acceptor listener(io, {asio::ip::address_v4::loopback(), 0});
    listener.listen(0);
    // This connection fills the queue and must stay open and unaccepted, as accepting it would
    // make room for the next one.
    asio::ip::tcp::socket first(io);
    first.connect(listener.local_endpoint());

    enter(SceneId::Lobby);
    network().run(network().connect(ScriptedPeer::kIp, listener.local_endpoint().port()));
    // The attempt is still pending at 9.9 seconds and given up by 10.1.
    drive.wait(9.9);
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    EXPECT_EQ(lossesShown, 0);

    drive.wait(0.2);
    EXPECT_EQ(activeScene(), SceneId::Loading);
}

// The relogin opens a second connection and sends code 20, which the peer leaves unanswered. The
// lobby is kept at 14.9 seconds; by 15.1 the link is closed and the splash scene shown.
TEST_F(Connection, AnUnansweredReloginEndsAtTheSplashScene) {
    loseLinkIn(SceneId::Lobby);
    network().RequestLogin();
    drive.wait(14.9);
    EXPECT_EQ(peer.connections(), 2);
    EXPECT_THAT(peer.codes(), ElementsAre(20));
    EXPECT_TRUE(User::Instance().isReConnect);
    EXPECT_EQ(activeScene(), SceneId::Lobby);

    drive.wait(0.2);
    EXPECT_EQ(activeScene(), SceneId::Splash);
    EXPECT_FALSE(peer.connected());
}

// Both waits of 20 seconds outlast the 15-second limit, so a surviving watchdog would have closed
// the link or left the lobby.
TEST_F(Connection, TheWatchdogEndsWithItsSceneOrWhenStopped) {
    loseLinkIn(SceneId::Shop);
    network().RequestLogin();
    drive.wait(1);
    enter(SceneId::Lobby);
    drive.wait(20);
    EXPECT_TRUE(network().isConnected());

    network().RequestLogin();
    network().StopNetworkCheck_15Second();
    drive.wait(20);
    EXPECT_EQ(activeScene(), SceneId::Lobby);
}

// The connection count stays at 1, the link made before the loss.
TEST_F(Connection, AReloginWithoutANetworkDoesNotConnect) {
    loseLinkIn(SceneId::Lobby);
    host().setReachability(Reachability::NotReachable);
    network().RequestLogin();
    drive.wait(0.05);
    EXPECT_EQ(activeScene(), SceneId::Splash);
    EXPECT_EQ(peer.connections(), 1);
}

// At the table a refusal changes neither scene nor flag, and a later relogin still works there.
// From the shop the same refusal leads to Loading with NotConnectServer set.
TEST_F(Connection, ARefusedReloginLeavesEverySceneButTheTable) {
    loseLinkIn(SceneId::Table);
    peer.refuse();
    network().RequestLogin();
    drive.wait(20);
    EXPECT_EQ(activeScene(), SceneId::Table);
    EXPECT_FALSE(User::Instance().NotConnectServer);

    peer.refuse(false);
    network().RequestLogin();
    drive.wait(0.05);
    EXPECT_THAT(peer.codes(), ElementsAre(20));

    enter(SceneId::Shop);
    peer.refuse();
    network().RequestLogin();
    drive.wait(0.05);
    EXPECT_EQ(activeScene(), SceneId::Loading);
    EXPECT_TRUE(User::Instance().NotConnectServer);
}

TEST_F(Connection, ResumingSendsTheKeepAliveExceptAtStartUpAndAtTheTable) {
    for (int index = 0; index <= 5; ++index) {
        connectIn(static_cast<SceneId>(index));
        // Drops what earlier rounds or the connect itself sent, so the bytes checked below come
        // from pausing and resuming.
        peer.clear();
        host().pause();
        EXPECT_EQ(peer.bytes(), "");
        host().resume();
        drive.frame();
        EXPECT_EQ(peer.bytes(), index == 3 || index == 5 ? "{\"code\":\"0\"}\r\n" : "") << kSceneNames[index];
    }
}

}  // namespace
}  // namespace darov
