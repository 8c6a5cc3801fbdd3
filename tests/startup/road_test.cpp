/*
 * Plays the start-up from the splash scene to the lobby and checks what the player sees, hears and
 * sends. Most tests change options first, since launch() builds the application from them, and
 * then reach into phone(), server() or the preferences, which belong to the running game. Waits
 * run on the host's clock, so the expected times hold from the moment a helper is called. Login is
 * request 20 and choosing a nickname is request 10.
 */
#include <set>

#include "core/sound/sound_managers.h"
#include "core/state/darov.h"
#include "core/state/preference_keys.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"
#include "startup/banner_prefetch.h"
#include "startup/start_up_test.h"

namespace darov {
namespace {

TEST_F(StartUpRoad, ANewPlayerSignsUpAndTheNextRunRemembersThem) {
    options.host.account = "player7";
    launch();
    // secondsUntil() counts from its own call, so the 2.7 s start after the launch's first frame
    // and the 1.2 s below start on arrival at the sign-in scene.
    EXPECT_NEAR(secondsUntil(SceneId::SignIn), 2.7, 0.1);
    EXPECT_TRUE(heard("splash"));
    EXPECT_TRUE(phone().activity.screenAwake);
    EXPECT_NEAR(secondsUntil(SceneId::Loading), 1.2, 0.1);
    EXPECT_EQ(User::Instance().user_phone_info, "local");

    drive().wait(15);
    EXPECT_FALSE(server().connected()) << "nothing is sent before the terms are accepted";
    acceptTerms(drive());
    EXPECT_EQ(untilRequest(20).text("id"), "player7");
    EXPECT_EQ(User::Instance().device, phone().identity.uniqueId);

    drive().wait(15);
    EXPECT_FALSE(shows("로그인 실패")) << "choosing a name may take any time";
    EXPECT_FALSE(heard("loading_BG_audio_clip"));
    enterNickname(drive(), "달빛타짜");
    touchTitle(drive());
    EXPECT_EQ(server().account().nickname, "달빛타짜");
    EXPECT_TRUE(heard("loading_BG_audio_clip"));
    EXPECT_THAT(host().audio().history(), testing::Contains(testing::StartsWith("hello_voice_")));
    EXPECT_EQ(Darov::Instance().banner_count, 3);
    EXPECT_TRUE(Darov::Instance().banner[0]);

    // launch() destroys the running application first, so the nickname has to come back from what
    // outlives it. Both runs share the same options and data directory.
    launch();
    touchTitle(drive());
    EXPECT_EQ(User::Instance().nickname, "달빛타짜");
    EXPECT_TRUE(heard("loading_BG_audio_clip"));
}

TEST_F(StartUpRoad, EveryPlatformReachesTheLobby) {
    // The first row spells out the tuple type and the others convert to it, so every row needs the
    // same column types.
    for (const auto& [platform, notice, signIns] : {std::tuple{Platform::Android, "구글 계정으로 로그인 합니다.", 1},
                                                    {Platform::IPhone, "게임센터 계정으로 로그인 합니다.", 1},
                                                    {Platform::Desktop, "테스트 계정으로 로그인 합니다.", 0}}) {
        options.host.platform = platform;
        options.host.account = " padded ";
        launch();
        server().makeReturningPlayer();
        // Without this key the terms are shown again, although the server already knows the
        // player. That leads to the sign-in notice and needs no nickname step.
        preferences().remove("IsFirstLogin1");
        tap("CheckTermAgree");
        drive().untilText(notice);
        tap("LoginBtn_Touch");
        touchTitle(drive());
        EXPECT_EQ(User::Instance().id, "padded");
        EXPECT_EQ(phone().signIn.attempts, signIns);
    }
}

TEST_F(StartUpRoad, RefusedTermsComeBackAndADeclinedSignInQuits) {
    launch();
    // Each toggle starts on, so one tap withdraws that consent. Closing the warning has to restore
    // it, because the agreement after the loop goes through with no toggle touched.
    for (const char* consent : {"terms_left_toggle", "terms_right_toggle"}) {
        tap(consent);
        tap("CheckTermAgree");
        drive().untilText("약관에 동의하여야만 게임 이용이 가능합니다.");
        tap("CloseWarningPopUp");
    }
    tap("CheckTermAgree");
    tap("CloseSignUpPopUp");
    EXPECT_TRUE(host().quitting());
    EXPECT_EQ(server().countOf(20), 0);
}

TEST_F(StartUpRoad, TheTermsFadeOutAtTheFootOfEachBoxUntilTheirEnd) {
    launch();
    drive().until([&] { return drive().canTap("CheckTermAgree"); }, "the terms");
    std::vector<SeenNode> fades;
    for (const SeenNode& one : drive().visibleNodes()) {
        if (one.node->name == "termsFade") fades.push_back(one);
    }
    ASSERT_EQ(fades.size(), 2u) << "the last line of each box is cut without a fade";
    // The fade and its box share a parent. Throwing when there is no box fails the test with a
    // reason, where a null result would crash it.
    const auto boxBeside = [](const Node& fade) -> ScrollView& {
        for (const auto& sibling : fade.parent()->children()) {
            if (auto* box = dynamic_cast<ScrollView*>(sibling.get())) return *box;
        }
        throw std::logic_error("no box");
    };
    for (const SeenNode& fade : fades) {
        const ScrollView& box = boxBeside(*fade.node);
        // Both rectangles are brought to screen coordinates, since each node's bounds are in its
        // own space.
        const Rect seen = box.toScreen().apply(box.bounds());
        const Rect over = fade.node->toScreen().apply(fade.node->bounds());
        EXPECT_NEAR(over.min.y, seen.min.y, 1) << "it lies on the box's foot";
        EXPECT_GE(over.size().x, seen.size().x - 1);
        EXPECT_GE(over.size().y, 19 * 1.35f) << "it covers a line";
    }
    ScrollView& box = boxBeside(*fades.front().node);
    box.scrollTo(box.maxOffset());
    // The fade reacts to the new scroll offset during a frame, so one has to pass before it is
    // checked.
    drive().frame();
    EXPECT_FALSE(fades.front().node->shown()) << "nothing is left below";
}

TEST_F(StartUpRoad, AFailedSignInEndsTheGame) {
    launch();
    phone().signIn.succeeds = false;
    drive().untilText("Google 계정에 로그인해야 합니다.");
    // The message holds the game open: this wait of 0.6 s must not end it, while the same wait
    // after closing the message must.
    EXPECT_FALSE(quits());
    tap("CloseOneButtonPopUP");
    EXPECT_TRUE(quits());
}

TEST_F(StartUpRoad, APlayerWhomTheServiceKnowsAlreadyIsNotAskedAgain) {
    launch();
    // This is set while the splash scene is still up, before the sign-in scene asks the service.
    phone().signIn.signedIn = true;
    untilScene(SceneId::Loading);
    EXPECT_EQ(User::Instance().id, options.host.account);
    EXPECT_EQ(phone().signIn.attempts, 0);
}

TEST_F(StartUpRoad, ASecondPassSilencesTheLobbyAndSkipsTheSignIn) {
    launch();
    walkFirstRun(drive());
    BG_Manager::Instance().PlayMainSound();
    drive().wait(1);
    const auto firstBanner = Darov::Instance().banner[0];

    loadScene(SceneId::Splash);
    untilScene(SceneId::Splash);
    EXPECT_FALSE(BG_Manager::Instance().audio.isPlaying());
    // A first run takes 2.7 s plus 1.2 s in the sign-in scene. 2.7 s in all shows that the second
    // pass leaves that scene out.
    EXPECT_NEAR(secondsUntil(SceneId::Loading), 2.7, 0.1);
    touchTitle(drive());
    EXPECT_EQ(phone().signIn.attempts, 1);
    EXPECT_EQ(Darov::Instance().banner[0], firstBanner);
}

TEST_F(StartUpRoad, TheSoundPreferencesSilenceTheWholeRoad) {
    launch();
    prefs::kMusic.set(false);
    prefs::kEffects.set(false);
    acceptTerms(drive());
    enterNickname(drive(), "조용히");
    drive().untilText("화면을 터치해 주세요");
    // The history covers the whole run, so the splash sound must be missing as well as the title's
    // music and greeting.
    EXPECT_THAT(host().audio().history(), testing::IsEmpty());
}

TEST_F(StartUpRoad, TheServersNoticeHoldsBackTheTitle) {
    // account() launches the game itself when none is running and makes the player a returning
    // one, so no launch() comes before it.
    account().notice = "오늘 밤 새 채널이 열립니다.";
    acceptTerms(drive());
    drive().untilText("오늘 밤 새 채널이 열립니다.");
    drive().wait(5);
    EXPECT_FALSE(drive().isVisible("MainTitle") || drive().isVisible("TouchLoadingScene"));
    tap("CloseWarningPopUp");
    EXPECT_EQ(Darov::Instance().Notice, "");

    // The touch area is still absent 2.1 s after the notice closes and present at 2.5 s, which
    // brackets the moment it appears.
    drive().wait(2.1);
    EXPECT_FALSE(drive().isVisible("TouchLoadingScene"));
    drive().wait(0.4);
    EXPECT_TRUE(drive().isVisible("MainTitle"));
    drive().tap("TouchLoadingScene");
    EXPECT_NEAR(secondsUntil(SceneId::Lobby), 0.3, 0.05);
}

TEST_F(StartUpRoad, AllFourCharactersBlinkAndOpenTheirEyesAgain) {
    launch();
    untilScene(SceneId::Loading);
    std::set<std::string> blinkers;
    int closed = 0;
    // Fifty looks 0.1 s apart cover five seconds. Four characters give 200 chances to see closed
    // eyes, and at most 12 may do so; one character stuck shut would exceed that by itself.
    for (int look = 0; look < 50; ++look) {
        drive().wait(0.1);
        for (const SeenNode& seen : drive().visibleNodes()) {
            if (!seen.sprite.ends_with("_blink")) continue;
            blinkers.insert(seen.sprite);
            ++closed;
        }
    }
    EXPECT_EQ(blinkers.size(), 4);
    EXPECT_LE(closed, 12);
}

TEST_F(StartUpRoad, ANicknameIsCheckedBeforeItIsSent) {
    launch();
    acceptTerms(drive());
    drive().untilText("닉네임 만들기");
    auto& input = dynamic_cast<TextInput&>(*host().stage()->find("NicknameInput"));

    constexpr auto kEmpty = "*닉네임을 입력해 주세요.";
    constexpr auto kCharacters = "*한글,영어,숫자만 입력 가능합니다.";
    constexpr auto kBanned = "*사용할 수 없는 단어가 포함되어 있습니다.";
    // Columns are the typed text, the refusal and what stays in the box. "관리자!" holds a banned
    // word and a bad character, and the character check wins and clears the box. Tags are ignored
    // when judging: "[b]" counts as empty, and "관[b]리자" is read as the banned "관리자", yet both stay
    // as typed.
    for (const auto& [typed, refusal, left] : {std::tuple{"", kEmpty, ""},
                                               {"두 단어", kCharacters, ""},
                                               {"[b]", kEmpty, "[b]"},
                                               {"관리자!", kCharacters, ""},
                                               {"타짜2018", kBanned, "타짜2018"},
                                               {"\xff🙂", kCharacters, ""},
                                               {"관[b]리자", kBanned, "관[b]리자"}}) {
        enterNickname(drive(), typed);
        EXPECT_EQ(textOf("nickname_warning_label"), refusal) << typed;
        EXPECT_EQ(input.text(), left);
        // Some refused names stay in the box and would otherwise mix with the next row's text.
        input.setText("");
    }
    EXPECT_EQ(server().countOf(10), 0);

    enterNickname(drive(), "[FF0000]빨강");
    EXPECT_EQ(untilRequest(10).text("nickname"), "빨강");
}

TEST_F(StartUpRoad, TheNicknamePopUpMakesRoomForTheKeyboard) {
    launch();
    acceptTerms(drive());
    drive().untilText("닉네임 만들기");
    // The pause lets the pop-up finish moving before its height is read.
    const auto restingHeight = [this] {
        drive().wait(0.3);
        return drive().find("NicknameInput").rect.centre().y;
    };
    const float rest = restingHeight();
    tap("NicknameInput");
    EXPECT_NEAR(restingHeight(), rest - 200, 1);
    drive().tapAt({640, 700});
    EXPECT_NEAR(restingHeight(), rest, 1);
}

TEST_F(StartUpRoad, TheBannerPageIsReadByPosition) {
    launch();
    Darov& darov = Darov::Instance();
    using Flags = std::array<bool, kMaxBanners>;
    // The letter two characters after "numN" decides: t sets flag N, f clears it, and anything
    // else leaves it alone and uncounted. In the second row num5 becomes true, num2 meets x and
    // keeps its value, and num4 becomes false past two Korean letters, giving a count of 2. A page
    // that ends before the letter gives 0 but keeps the flags already read, as num1 shows.
    for (const auto& [page, count, flags] : {std::tuple{R"({"num1":true,"num3":false})", 2, Flags{1, 1, 0, 1, 0}},
                                             {"num5=>t num2=>x num4은는f", 2, Flags{0, 1, 1, 0, 1}},
                                             {"num1=>t num2=>", 0, Flags{1, 1, 1, 1, 0}},
                                             {"", 0, Flags{0, 1, 1, 1, 0}}}) {
        // The mixed starting values make an untouched flag distinguishable from a written one.
        darov.banner_count = 5;
        darov.bannerTouch = {false, true, true, true, false};
        readBannerConfiguration(page);
        EXPECT_EQ(darov.banner_count, count) << page;
        EXPECT_EQ(darov.bannerTouch, flags) << page;
    }
}

}  // namespace
}  // namespace darov
