/*
 * Drives the lobby's banner strip and its pop-up notices against a web host whose pages the test
 * writes. A test enters the lobby, points the host at the script, sets pages and banner state, and
 * then loads the lobby again so that they take effect. Results are read from the visible nodes and
 * from the script's list of requests.
 */
#include <fmt/core.h>

#include "core/state/deployment.h"
#include "lobby/daily_notices.h"
#include "lobby/lobby_fixture.h"
#include "support/scripted_web.h"

namespace darov {
namespace {

/// The lobby with a web host whose pages the test writes.
class Announcements : public LobbyFixture {
protected:
    // The host is switched after the lobby is up, so the scripted pages come into play with the
    // next visit.
    void enterWithScriptedWeb() {
        enterLobby();
        const_cast<Deployment&>(Deployment::Instance()).webHost = web.url();
    }

    void showBanners(int count) {
        Darov::Instance().banner_count = count;
        revisit();
    }

    /// The banner in the frame and the lit dot, such as "4/3".
    std::string position() {
        // Two banners in the frame at once would add two digits, so a strip caught between banners
        // does not pass for a settled one.
        std::string seen;
        for (const SeenNode& node : drive().visibleNodes()) {
            if (node.node->name.starts_with("item_")) seen += node.node->name.back();
            if (node.sprite == "main_img_circle_on") seen += fmt::format("/{}", node.node->name.back());
        }
        return seen;
    }

    void swipe(Vec2 movement, double seconds) {
        const Vec2 from = drive().find("Banner").rect.centre();
        drive().drag(from, from + movement, seconds);
        drive().wait(0.4);
    }

    /// What a new run of the game would show.
    std::string noticesOfANewRun() {
        // Both the flag and the kept pictures outlive a scene, so both are cleared; otherwise the
        // revisit would count as the same run.
        Darov::Instance().Event_Show = false;
        Darov::Instance().Event_Texture = {};
        revisit();
        return std::string(visible("Close_Event_PopUp_1") ? "1" : "") + (visible("Close_Event_PopUp_2") ? "2" : "");
    }

    auto fetches(std::string_view path) {
        return std::ranges::count(web.requests(), path, &ScriptedWeb::Request::target);
    }

    ScriptedWeb web;
    const std::string png = encodePng({1, 1, {255, 0, 0, 255}});
};

TEST_F(Announcements, BannersTurnInRingOrder) {
    enterWithScriptedWeb();
    // The index is the number of banners. The dot counts steps while the item follows the ring:
    // with four banners the third step shows item 4 under dot 3, and item 3 comes last.
    const std::vector<std::string> rings[] = {
        {"1", "1"},
        {"1/1", "1/1"},
        {"1/1", "2/2", "1/1"},
        {"1/1", "2/2", "3/3", "1/1"},
        {"1/1", "2/2", "4/3", "3/4", "1/1"},
        {"1/1", "2/2", "4/3", "5/4", "3/5", "1/1"},
    };
    for (int count = 0; const auto& ring : rings) {
        showBanners(count++);
        for (const std::string& expected : ring) {
            EXPECT_EQ(position(), expected) << count - 1 << " banners";
            // One turn of the strip; the last entry of each ring proves that it wraps round to the
            // first banner.
            drive().wait(5);
        }
    }
}

TEST_F(Announcements, OnlyAQuickSidewaysSwipeTurnsTheStripAndItRestartsTheWait) {
    enterWithScriptedWeb();
    // With every banner open to taps, a swipe mistaken for a tap would open a page, which the last
    // check would see.
    Darov::Instance().bannerTouch.fill(true);
    showBanners(4);
    // Three refusals: 50 across is too short, 0.6 seconds is too slow, and 60 down against 55
    // across is too steep.
    swipe({-50, 0}, 0.1);
    swipe({-90, 0}, 0.6);
    swipe({-55, 60}, 0.1);
    EXPECT_EQ(position(), "1/1");
    // A swipe to the right goes back, here from the first banner round to the last of the ring.
    swipe({60, 55}, 0.3);
    EXPECT_EQ(position(), "3/4");
    // With the 0.4 seconds inside swipe this makes 4.8 since the turn, just short of five. Had the
    // swipe not restarted the wait, the strip would have turned by now.
    drive().wait(4.4);
    EXPECT_EQ(position(), "3/4");
    swipe({-60, 0}, 0.05);
    EXPECT_EQ(position(), "1/1");
    EXPECT_FALSE(visible("CloseWebView"));
}

TEST_F(Announcements, AMouseMaySwipeSlowlyButMustKeepLevel) {
    options.host.platform = Platform::Desktop;
    enterWithScriptedWeb();
    showBanners(3);
    // Refused although it goes further across than down; the slower and shorter movement below is
    // taken because it is level.
    swipe({-60, 40}, 0.1);
    EXPECT_EQ(position(), "1/1");
    swipe({-30, 0}, 1);
    EXPECT_EQ(position(), "2/2");
}

TEST_F(Announcements, APictureIsFetchedOnceAFailedOneAgainAndATapOpensAMarkedPage) {
    enterWithScriptedWeb();
    web.page("/zarvekdarov/images/1.png", png);
    web.page("/zarvekdarov/images/2.png", "not a picture");
    web.page("/zarvekdarov/_2.html", "<p>둘째 이벤트</p>");
    // The first banner ignores taps, the second opens its page.
    Darov::Instance().bannerTouch = {false, true};
    showBanners(2);
    // The second visit finds the first picture kept, but asks again for the one that could not be
    // decoded.
    showBanners(2);
    EXPECT_EQ(fetches("/zarvekdarov/images/1.png"), 1);
    EXPECT_EQ(fetches("/zarvekdarov/images/2.png"), 2);
    EXPECT_NE(drive().find("item_1").sprite, "Main/main_banner");

    tap("item_1");
    EXPECT_FALSE(visible("CloseWebView"));
    swipe({-100, 0}, 0.1);
    EXPECT_EQ(drive().find("item_2").sprite, "Main/main_banner");
    tap("item_2");
    drive().untilText("둘째 이벤트");
}

TEST_F(Announcements, APictureThatNeverComesHoldsUpNothingElse) {
    enterWithScriptedWeb();
    web.page("/zarvekdarov/Notice_Count_Config.jsp", "num1: 2");
    // The request is received but gets no answer, so whatever waited for it would hang.
    web.silence("/zarvekdarov/images/n1.jpg");
    web.page("/zarvekdarov/images/n2.jpg", png);
    web.silence("/zarvekdarov/images/1.png");
    web.page("/zarvekdarov/images/2.png", png);
    Darov::Instance().banner_count = 2;
    EXPECT_EQ(noticesOfANewRun(), "2");
    EXPECT_EQ(drive().find("item_1").sprite, "Main/main_banner");
    tap("Close_Event_PopUp_2");

    // The strip still turns and the channels still take touches while both silent requests are
    // open.
    drive().wait(5);
    EXPECT_EQ(position(), "2/2");
    EXPECT_NE(drive().find("item_2").sprite, "Main/main_banner");
    EXPECT_TRUE(drive().canTap("channel_2"));

    // A request left without an answer does not bar the picture: the next visit asks for it anew.
    web.page("/zarvekdarov/images/1.png", png);
    revisit();
    EXPECT_NE(drive().find("item_1").sprite, "Main/main_banner");
}

TEST_F(Announcements, ASilentCountPageBringsNoNoticeAndIsNotAskedAgain) {
    enterWithScriptedWeb();
    const std::string config = "/zarvekdarov/Notice_Count_Config.jsp";
    web.silence(config);
    EXPECT_EQ(noticesOfANewRun(), "");
    drive().wait(5);
    revisit();
    // Comparing the whole list also rules out a repeated question and a request for a notice
    // picture.
    EXPECT_THAT(web.requests(), testing::ElementsAre(ScriptedWeb::Request{"POST", config, "application/json", ""}));
}

TEST(NoticeCount, IsOneDigitAtAFixedPlace) {
    // The digit is read six characters after the n of num1, whatever lies between: in "num1: 1" a
    // colon and a space, in the JSON a quote and a colon. Characters count, not bytes, so 은 is one
    // step. Values other than 1 and 2 give 0.
    const std::pair<const char*, int> pages[] = {
        {"num1: 1", 1}, {R"({"num1":2})", 2}, {"공지 num1은 2개", 2}, {"num1: 3", 0},
        {"num1: x", 0}, {"num1: ", 0},        {"num2: 1", 0},         {"", 0}};
    for (const auto& [page, count] : pages) EXPECT_EQ(noticeCount(page), count) << page;
    // A byte that is no text is one character, and no digit.
    EXPECT_EQ(noticeCount("\xbf\xb9 num1:\xff\x32"), 2);
    EXPECT_EQ(noticeCount("num1: \xb1"), 0);
}

TEST_F(Announcements, ANoticeComesOnceARunUnlessDismissedForTheDay) {
    enterWithScriptedWeb();
    const std::string config = "/zarvekdarov/Notice_Count_Config.jsp";
    web.page("/zarvekdarov/images/n1.jpg", png);
    web.page("/zarvekdarov/images/n2.jpg", png);
    // The body is well formed, but the status of 500 makes it count for nothing.
    web.page(config, "num1: 2", 500);
    EXPECT_EQ(noticesOfANewRun(), "");
    web.page(config, "num1: 1");
    EXPECT_EQ(noticesOfANewRun(), "1");
    web.page(config, "num1: 2");
    EXPECT_EQ(noticesOfANewRun(), "12");

    // The back key passes the notices by: it asks to quit over them, and a second press takes back only the question.
    tap("Event_1_Toggle");
    back();
    EXPECT_TRUE(drive().canTap("CloseGameExitPopUp"));
    back();
    EXPECT_FALSE(visible("CloseGameExitPopUp"));
    EXPECT_TRUE(visible("Close_Event_PopUp_1") && visible("Close_Event_PopUp_2"));
    tap("Close_Event_PopUp_1");
    tap("Close_Event_PopUp_2");
    revisit();
    // Three runs have asked once each; the plain revisit above added no question.
    EXPECT_EQ(fetches(config), 3);
    EXPECT_EQ(noticesOfANewRun(), "2");

    // A day later the first notice is due again, while the second stays away because its picture
    // no longer decodes.
    host().setCalendar(now().plusSeconds(86'400));
    web.page("/zarvekdarov/images/n2.jpg", "not a picture");
    EXPECT_EQ(noticesOfANewRun(), "1");
}

}  // namespace
}  // namespace darov
