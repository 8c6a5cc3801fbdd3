/*
 * Pushes shutdown and personal notices to the client and checks their text as time passes, scenes
 * change and the app is paused.
 */
#include "core/state/darov.h"
#include "support/game_test.h"
#include "support/shortcuts.h"

namespace darov {
namespace {

using SceneNoticesTest = GameTest;

TEST_F(SceneNoticesTest, TheShutdownCountsDownAcrossScenesAndPauses) {
    enter(SceneId::Friends);
    server().push(R"({"code":10011,"time":3725})");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text looked for holds the last two
    // parts.
    drive().untilText("남은 시간 : 2분 5초", 0.1);
    // A second message must not restart the countdown: a second later it shows 2:04, not 4
    // seconds.
    server().push(R"({"code":10011,"time":5})");
    drive().wait(1);
    EXPECT_TRUE(drive().showsText("남은 시간 : 2분 4초"));

    drive().pause();
    drive().wait(3634);
    drive().resume();
    // Time spent paused counts too: 3725 - 1 - 3634 leaves 90 seconds.
    EXPECT_TRUE(drive().showsText("남은 시간 : 1분 30초"));

    drive().back();
    untilScene(SceneId::Lobby);
    drive().untilText("남은 시간 : 0분 1초", 90);
    drive().untilText("서버가 종료 됩니다.", 1.1);

    server().dropLink();
    untilScene(SceneId::Splash);
    EXPECT_FALSE(Darov::Instance().ServerOutOhMyGod);
}

TEST_F(SceneNoticesTest, APersonalNoticeStaysTenSecondsFromTheLatest) {
    enterLobby();
    server().push(R"({"code":10021,"msg":"첫 알림"})");
    drive().untilText("첫 알림", 0.1);
    EXPECT_TRUE(heard("noti_audioClip"));
    drive().wait(6);
    server().push(R"({"code":10021,"msg":"둘째 알림"})");
    // The first notice is now 10 seconds old but the second only 4. It still shows at about 9 and
    // is gone after 11.5.
    drive().wait(4);

    openScene(drive(), SceneId::Friends);
    drive().wait(5);
    EXPECT_TRUE(drive().showsText("둘째 알림"));
    drive().wait(2.5);
    EXPECT_FALSE(drive().isVisible("peronal_notice_panel"));
    EXPECT_FALSE(Darov::Instance().personal_notice);
}

TEST_F(SceneNoticesTest, AHeldNoticeThatHasRunOutIsNotShown) {
    enterLobby();
    Darov::Instance().personal_notice = true;
    // The flag is set but the time is already up, so the new scene must go by the end time and
    // clear the flag.
    Darov::Instance().Personal_Notice_EndTime = now();
    openScene(drive(), SceneId::Friends);
    drive().wait(0.5);
    EXPECT_FALSE(drive().isVisible("peronal_notice_panel"));
    EXPECT_FALSE(Darov::Instance().personal_notice);
}

}  // namespace
}  // namespace darov
