/*
 * Drives a running table from both ends: a test sits down, taps named nodes or pushes a server
 * reply as JSON, lets time pass, then compares texts, sprites, sounds and counts of requests by
 * code. The waits are part of the checks, since many expectations fall just before or just after a
 * timed change, so a wait cannot be altered without working out its neighbours again. Node names
 * end in a screen slot, not a seat: the player is drawn in slot 2, and from seat 0 the seats 1 and
 * 2 appear in slots 1 and 0. Replies can be held at the gate in ParseCode, a singleton whose flag
 * has to be put back by the test that sets it.
 */
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/preference_keys.h"
#include "platform/audio/audio.h"
#include "platform/scene/screen.h"
#include "support/crowded_table.h"
#include "table_test.h"

namespace darov {
namespace {

using AtTheTable = TableTest;

TEST_F(AtTheTable, APressOnAPortraitShowsThePlayersRecordForThreeSeconds) {
    sit("twoCard_2");
    // Slot 0 holds seat 2 for a player in seat 0, hence a tap on border0 has to ask for seat "2".
    drive().tap("border0");
    EXPECT_EQ(untilRequest(3015).text("seat"), "2");
    drive().untilText(room().users[2]->nickname + "님의 정보");

    // The three seconds run from the reply, not from the press: the record still shows 4.8 seconds
    // after the tap, which is 2.8 after the reply, and is gone at 3.5.
    drive().wait(2);
    // Three wins out of four games give the 75 below, and 150000 is 15 times 만 (10,000), shown
    // with a plus sign as a gain.
    push(R"({"code":3016,"seat":1,"totalScoreWin":3,"totalScoreLose":1,"scoreWin_room":0,"scoreLose_room":0,
             "todayMoneyChange":150000,"all_in_count":7})");
    drive().wait(2.8);
    EXPECT_EQ(textOf("infoTotalScoreText"), "3승 1패");
    EXPECT_EQ(textOf("infoTotalScoreText2"), "75");
    EXPECT_EQ(textOf("infoTodayMoneyChangeText"), "+15만");
    EXPECT_EQ(textOf("infoAllinCountText"), "7회");
    drive().wait(0.7);
    EXPECT_FALSE(visible("infoAllinCountText"));
}

TEST_F(AtTheTable, APhraseIsSaidInTheSpeakersWordsAndVoice) {
    account().voice = "woman2";
    sit("twoCard_2");
    drive().tap("emoticonButton");
    // The open pop-up covers the corner's kick button, and phrase 12 belongs to the second tab, so
    // it cannot be seen until that tab is chosen.
    EXPECT_FALSE(visible("kickButton") || visible("textbutton12"));
    drive().tap("textTabButton2");
    drive().tap("textbutton12");
    EXPECT_EQ(untilRequest(3040).text("num"), "12");
    untilVisible("balloon2");
    EXPECT_EQ(textOf("chatText2"), "이건 참기 힘드네요");
    EXPECT_EQ(drive().find("balloon2").rect.size(), Vec2(226, 57));
    EXPECT_TRUE(heard("Game/Sound/woman2/emo/emo12"));

    // A second press straight after a phrase is ignored; five seconds later the same press opens
    // the pop-up again.
    drive().tap("emoticonButton");
    EXPECT_FALSE(visible("emoticonPop")) << "cooling down";
    drive().wait(5);
    drive().tap("emoticonButton");
    drive().tap("emoticonXButton");
    EXPECT_TRUE(visible("kickButton"));

    // The second phrase comes 1.5 seconds into the first. Two seconds later the balloon must still
    // show it, though the first phrase's time has run out by then, and at 2.4 seconds it must be
    // gone. An old timer that closed the new balloon would fail here.
    server().tables().say(1, 1);
    drive().wait(1.5);
    server().tables().say(1, 4);
    drive().wait(2);
    EXPECT_EQ(textOf("chatText1"), "ㅋㅋㅋㅋㅋ");
    EXPECT_TRUE(heardLike("/emo/emo4_"));
    drive().wait(0.4);
    EXPECT_FALSE(visible("balloon1"));
}

TEST_F(AtTheTable, TheBackKeyClosesTheCornersPopUpAndOtherwiseLeavesThePlayerSeated) {
    sit("twoCard_2");
    drive().back();
    // An unchanged sprite shows that no exit was reserved, and the zero count that none was
    // requested.
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
    EXPECT_EQ(server().countOf(3020), 0);

    const struct {
        const char* button;
        const char* popUp;
    } corners[] = {{"emoticonButton", "emoticonXButton"}, {"kickButton", "kickOkButton"}};
    for (const auto& corner : corners) {
        drive().tap(corner.button);
        drive().wait(0.6);
        // An assertion that ends the test, because with no pop-up open the back key would have
        // nothing to close and the checks after it would pass without proving anything.
        ASSERT_TRUE(visible(corner.popUp)) << corner.popUp;
        drive().back();
        drive().wait(0.6);
        EXPECT_FALSE(visible(corner.popUp)) << corner.popUp;
        EXPECT_TRUE(drive().canTap(corner.button)) << corner.button;
    }
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
    EXPECT_EQ(activeScene(), SceneId::Table);
}

class KickVote : public TableTest {
protected:
    // Opens the pop-up, unfolds the list and picks a row, leaving the OK button to the caller.
    // Rows are numbered by seat, and kickRow3 must stay hidden as only seats 1 and 2 have
    // opponents.
    void choose(std::string_view row) {
        drive().tap("kickButton");
        drive().wait(0.5);
        drive().tap("kickSelectBar");
        EXPECT_FALSE(visible("kickRow3"));
        drive().tap(row);
    }
};

TEST_F(KickVote, AUnanimousVoteMarksThePlayerWhoThenLeaves) {
    script().agreeToKick = true;
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    untilMyTurn();
    // Copied rather than referred to, as the user in seat 2 leaves the room in the course of the
    // test.
    const std::string accused = room().users[2]->nickname;
    choose("kickRow2");
    drive().tap("kickOkButton");
    EXPECT_EQ(untilRequest(3070).text("seat"), "2");
    // No second vote can be started from here until the marked player has left, when the button
    // comes back.
    EXPECT_FALSE(visible("kickButton"));
    // The accused sits in seat 2, which is slot 0 on this screen, so the mark to look for is
    // kickMark0.
    playUntilVisible("kickMark0");
    drive().untilText("투표 만장일치로 \n" + accused + "님 강퇴 예약 되었습니다. ");
    playUntil([&] { return !visible("kickMark0"); });
    EXPECT_TRUE(visible("kickButton"));
}

TEST_F(KickVote, TheOpenListLeavesTheButtonsInSight) {
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    drive().tap("kickButton");
    drive().wait(0.5);
    drive().tap("kickSelectBar");
    drive().until([&] { return visible("kickRow2"); }, "the list");
    for (const char* button : {"kickOkButton", "kickNoButton"}) {
        EXPECT_TRUE(drive().canTap(button)) << button;
        for (const char* row : {"kickRow1", "kickRow2", "selectBarCloseCursor"}) {
            // A row lying over a button would take its taps, so none of the list's nodes may share
            // any area with OK or No.
            EXPECT_TRUE(drive().find(button).rect.intersection(drive().find(row).rect).empty()) << button << row;
        }
    }
    // Picking a row folds the list but leaves the bar with the choice in place.
    drive().tap("kickRow2");
    EXPECT_TRUE(visible("kickSelectBar") && !visible("kickRow1"));
}

TEST_F(KickVote, APlayerWhoHasGoneCannotBeProposed) {
    sit("twoCard_2");
    choose("kickRow1");
    // Seat 1 leaves after being chosen but before OK is pressed, so the choice has to be checked
    // again at the press. The refusal sends no request and leaves all three votes.
    push(R"({"code":3014,"seat":1,"vote_count":3})");
    drive().tap("kickOkButton");
    drive().untilText("선택하신 이용자가 현재 존재하지 않습니다.", 1);
    EXPECT_EQ(server().countOf(3070), 0);
    EXPECT_EQ(my().kickVoteRemainCount, 3);
}

TEST_F(KickVote, ThePlayerVotesOnceOrNotAtAll) {
    sit("twoCard_2");
    // Seat 2 proposes seat 1, whose nickname the question then shows.
    server().tables().proposeKick(2, 1);
    drive().wait(0.6);
    EXPECT_EQ(textOf("kickAgreeText"), room().users[1]->nickname + "님의 강퇴를\n동의하시겠습니까?");
    // Only the first of two quick answers counts: the request carries the No, and the final count
    // of 3080 shows that the OK was not sent after it.
    drive().tap("kickAgreeButtonNo");
    drive().tap("kickAgreeButtonOk");
    EXPECT_FALSE(untilRequest(3080).flag("vote"));
    // The first vote has to be closed on the server before another one is proposed.
    drive().until([&] { return !server().tables().awaitsPlayersVote(); }, "the count");
    drive().wait(1);

    server().tables().proposeKick(1, 2);
    // An unanswered question reads 0 at 11.5 seconds and is gone by 12.6. Letting it lapse sends
    // no vote, so the count stays at the one from the first proposal.
    drive().wait(11.5);
    EXPECT_EQ(textOf("kickAgreeButtonTime"), "0");
    drive().wait(1.1);
    EXPECT_FALSE(visible("kickAgreeText"));
    EXPECT_EQ(server().countOf(3080), 1);
}

TEST_F(KickVote, APlayerWhoIsVotedOutLeavesAfterTheHand) {
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    untilMyTurn();
    // Seat 0 is the player's own. The vote passes in mid-hand, yet the request to leave must wait
    // for the winner to be shown and then four seconds more.
    push(R"({"code":3081,"seat":0,"vote":"True"})");
    playUntilVisible("winner2");
    EXPECT_NEAR(secondsUntilRequest(3020), 4, 0.1);
}

using Leaving = TableTest;

TEST_F(Leaving, AsksForNoHandOnceItHasAskedToLeave) {
    sit("twoCard_2");
    // The answer waits behind the gate, as it does just after a table has opened.
    ParseCode::Instance().isGameRoomMaking = true;
    drive().tap("exitButton");
    // Four seconds reach past the moment when a ready would fall due, about three seconds after
    // the table starts, so a count of zero means that it was dropped and not merely late.
    drive().wait(4);
    EXPECT_EQ(server().countOf(3020), 1);
    EXPECT_EQ(server().countOf(3110), 0);
    // Opening the gate lets the held answer through, and only then can the scene change.
    ParseCode::Instance().isGameRoomMaking = false;
    untilScene(SceneId::Lobby);
}

TEST_F(Leaving, AReadyRequestGoesOutAsItComesDueDuringAChangeOfTables) {
    // Both passes add to the same server counts, which is why readies is read anew in each and
    // only the difference is compared. The exit at the end brings the next pass back to the lobby
    // to sit down from.
    for (const bool refused : {false, true}) {
        script().noOtherTable = refused;
        sit("twoCard_2");
        drive().until([&] { return drive().canTap("roomChangeButton"); }, "the change button");
        const int readies = server().countOf(3110);
        ParseCode::Instance().isGameRoomMaking = true;
        drive().tap("roomChangeButton");
        // Past the ready request that the table asks for as it starts.
        drive().wait(2.5);
        EXPECT_EQ(server().countOf(3110), readies + 1);
        ParseCode::Instance().isGameRoomMaking = false;
        drive().wait(4);
        // Another table asks for its own.
        EXPECT_EQ(server().countOf(3110), readies + (refused ? 1 : 2));
        // Now, or at the end of the hand just dealt.
        drive().tap("exitButton");
        untilScene(SceneId::Lobby);
    }
}

TEST_F(Leaving, APauseAsTheTableLoadsPutsOffItsFirstReadyUntilTheTableHasStarted) {
    enterLobby();
    send(MakeCode::RequestChannelGo("twoCard_2"));
    // Stops at the narrow moment when the answer has arrived but the table's scene has not yet
    // replaced the lobby.
    drive().until([] { return host().sceneChangePending(); }, "the answer");
    drive().pause();
    // Far longer than the ready's delay. A delay measured across the pause would fire at once on
    // resuming; it has to be a full three seconds from there, and four seconds on there must be
    // one request, not two.
    drive().wait(40);
    drive().resume();
    EXPECT_EQ(activeScene(), SceneId::Table);
    EXPECT_NEAR(secondsUntilRequest(3110), 3, 0.1);
    drive().wait(4);
    EXPECT_EQ(server().countOf(3110), 1);
}

TEST_F(Leaving, IsReservedDuringAHandAndDoneOnFolding) {
    sit("twoCard_2");
    untilMyTurn();
    // The two buttons differ during a hand: changing tables is refused outright, while leaving is
    // noted, changes the sprite and is carried out once the player folds.
    drive().tap("roomChangeButton");
    drive().untilText("게임중에는 이동하실 수 없습니다.", 1);
    drive().tap("exitButton");
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re");
    drive().wait(1);
    EXPECT_EQ(server().countOf(3020), 0);
    drive().tap("dieButton");
    untilScene(SceneId::Lobby);
    EXPECT_TRUE(heard("sound_userOut"));
    EXPECT_EQ(my().asset, account().money);
}

TEST_F(Leaving, AReservationOutlastsPausesAndCostsNoFurtherAnte) {
    const auto pauseAndResume = [&] {
        drive().pause();
        drive().wait(0.2);
        drive().resume();
    };
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    untilMyTurn();
    drive().tap("exitButton");
    pauseAndResume();
    // Neither the pause nor the time after it may lose the reservation or carry it out early, as
    // the player's hand is still being played.
    drive().wait(1.5);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re");
    EXPECT_EQ(server().countOf(3020), 0);

    playUntilVisible("winner2");
    // Taken once the winner is shown. If the player were dealt into another hand before leaving,
    // its ante would make the sum in the lobby smaller.
    const std::int64_t money = my().asset;
    pauseAndResume();
    untilScene(SceneId::Lobby);
    EXPECT_EQ(my().asset, money);
}

TEST_F(Leaving, APressThatSlidesOffTheButtonDoesNothing) {
    sit("twoCard_2");
    const Rect button = drive().find("exitButton").rect;
    // The press itself is heard at once, but the action belongs to a release on the button; 200
    // units below it, nothing is sent and the button returns to its full size.
    drive().drag(button.centre(), button.centre() + Vec2{0, 200}, 0.2);
    drive().wait(0.2);
    EXPECT_TRUE(heard("sound_button"));
    EXPECT_EQ(drive().find("exitButton").rect.size(), button.size());
    EXPECT_EQ(server().countOf(3020), 0);
}

TEST_F(Leaving, AskedTwiceIsSentOnceAndCancelsTheReady) {
    sit("twoCard_2");
    // Early enough that the ready, due at about three seconds, has not yet gone out and can still
    // be cancelled.
    drive().wait(1.4);
    drive().tap("exitButton");
    drive().tap("exitButton");
    untilScene(SceneId::Lobby);
    EXPECT_EQ(server().countOf(3020), 1);
    EXPECT_EQ(server().countOf(3110), 0);
}

TEST_F(Leaving, AnotherTableCanBeRefusedAndThenGranted) {
    script().noOtherTable = true;
    sit("twoCard_2");
    drive().tap("roomChangeButton");
    drive().untilText("이동가능한 방이 없습니다.", 1);

    script().noOtherTable = false;
    // Four computers and the player fill all five seats, so slot 3 is taken whichever seat the
    // player is given.
    script().computers = 4;
    drive().tap("roomChangeButton");
    untilVisible("userObj3");
    untilMyTurn();
}

TEST_F(AtTheTable, AShutdownCountsDownSilencesBannersAndEndsTheStay) {
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    untilMyTurn();
    push(R"({"code":10011,"time":5})");
    drive().wait(0.5);
    EXPECT_EQ(textOf("timePopUpTimeText"), "남은 시간 : 0분 5초");
    // During the countdown neither press brings anything up: no banner about changing tables, no
    // kick pop-up. An announcement from the server still gets its text through.
    drive().tap("roomChangeButton");
    drive().tap("kickButton");
    drive().wait(0.5);
    EXPECT_FALSE(visible("noticePopUpText") || visible("kickOkButton"));

    push(R"({"code":10021,"msg":"[점검] 안내"})");
    drive().untilText("안내", 1);
    playUntil([&] { return textOf("timePopUpTimeText") == "서버가 종료 됩니다."; });
    playUntil([] { return activeScene() == SceneId::Lobby; });
    // The single ready is the one that led to the hand just played; none follows it once the
    // shutdown is under way.
    EXPECT_EQ(server().countOf(3110), 1);
}

TEST_F(AtTheTable, ALaterBannerKeepsItsOwnTime) {
    sit("twoCard_2");
    push(R"({"code":3032})");
    drive().wait(1);
    push(R"({"code":10021,"msg":"안녕하세요"})");
    // The first banner's ten seconds end about nine seconds into the second one's. At 9.8 the
    // later text must still stand, and at 10.5 it must be gone.
    drive().wait(9.8);
    EXPECT_EQ(textOf("noticePopUpText"), "안녕하세요");
    drive().wait(0.7);
    EXPECT_FALSE(visible("noticePopUpText"));
}

TEST_F(AtTheTable, TheJackpotCountsUpOpensOnceAndReportsWinsElsewhere) {
    sit("twoCard_2");
    const auto openings = [] { return std::ranges::count(host().audio().history(), "sound_jackpotOpen"); };
    for (int times = 0; times < 2; ++times) {
        // The largest 64-bit amount must count up without overflowing or losing digits on the way.
        // Sent twice, it plays the opening sound once, since the jackpot is already open the
        // second time.
        push(R"({"code":5021,"win":"False","jackpot":"True","jackpot_asset":9223372036854775807})");
        drive().wait(3.5);
        EXPECT_EQ(textOf("jackpotText"), "9,223,372,036,854,775,807");
    }
    EXPECT_EQ(openings(), 1);
    EXPECT_EQ(spriteOf("jackpotCounter"), "ingame_img_bg1_on");

    // The longer count-up of an older amount must not have the last word.
    push(R"({"code":5021,"win":"False","jackpot":"True","jackpot_asset":900000000000})");
    push(R"({"code":5021,"win":"False","jackpot":"True","jackpot_asset":1234})");
    drive().wait(3);
    EXPECT_EQ(textOf("jackpotText"), "1,234");
    // A negative amount is shown as 0.
    push(R"({"code":5021,"win":"False","jackpot":"True","jackpot_asset":-5000})");
    drive().wait(0.5);
    EXPECT_EQ(textOf("jackpotText"), "0");

    const auto winOf = [](const std::string& nickname) {
        return R"({"code":5021,"win":"True","jackpot":"False","jackpot_asset":0,"win_asset":123456789,"win_game":"2",
                   "win_nickname":")" +
               nickname + "\"}";
    };
    // A win by somebody at this table gets no notice; the same reply with a stranger's nickname
    // does. There 123456789 is shortened to 1억 2345만, and win_game "2" is worded as the three-card
    // game.
    push(winOf(room().users[1]->nickname));
    drive().wait(0.5);
    EXPECT_FALSE(visible("jackpotNoticePop"));
    push(winOf("먼손님"));
    drive().wait(0.5);
    EXPECT_TRUE(drive().showsText("먼손님") && drive().showsText("1억 2345만") && drive().showsText("[3장 다로브]"));
    drive().wait(3.1);
    EXPECT_EQ(spriteOf("jackpotCounter"), "ingame_img_bg1");
}

TEST_F(AtTheTable, AStarChipRoomCountsInChips) {
    account().starChips = 1234;
    script();
    enterLobby();
    send(MakeCode::GoGameListTouch("", "room5", "twoCard_6"));
    // Entered through the room list and not by channel, so leaving leads back to the list instead
    // of the lobby.
    untilScene(SceneId::Table);
    EXPECT_EQ(textOf("moneyText2"), "1234개");
    EXPECT_EQ(spriteOf("background"), "ingame_bg_02");
    EXPECT_FALSE(visible("roomChangeButton"));
    untilMyTurn();
    EXPECT_EQ(std::ranges::count(drive().visibleNodes(), "img_starchip_1", &SeenNode::sprite), 3);
    drive().tap("border2");
    drive().untilText("갯수 변화");
    // Reserves the exit in mid-hand; the fold then carries it out. The hand has cost one chip,
    // 1234 down to 1233.
    drive().tap("exitButton");
    drive().tap("dieButton");
    untilScene(SceneId::RoomList);
    EXPECT_EQ(my().coin, 1233);
}

TEST_F(AtTheTable, TheBoardIsDraggedWithinItsEndsAndRemembersBeingClosed) {
    sit("twoCard_2");
    const Vec2 grip = drive().find("jokboSprite").rect.centre();
    const auto shows = [&](const char* row) {
        return std::ranges::count(drive().visibleNodes(), row, &SeenNode::sprite) > 0;
    };
    // The drags of 2000 units are longer than the 720-unit screen is high, so the end rows stay in
    // sight only if the list stops at its ends.
    drive().drag(grip, grip + Vec2{0, 2000}, 0.1);
    EXPECT_TRUE(shows("ingame_txt_board_1200"));
    drive().drag(grip, grip - Vec2{0, 2000}, 0.1);
    EXPECT_TRUE(shows("ingame_txt_board_94"));

    // A board closed by the player must stay closed after a change of tables, with its button
    // offering to open it.
    drive().tap("jokboOnOffButton");
    drive().tap("roomChangeButton");
    drive().wait(1);
    EXPECT_FALSE(visible("jokboSprite"));
    EXPECT_EQ(spriteOf("jokboOnOffButton"), "ingame_btn_jokbo_on");
}

TEST_F(AtTheTable, AWideWindowIsFilledOrKeepsTheShape) {
    options.host.windowWidth = 1600;
    sit("twoCard_2");
    EXPECT_EQ(drive().find("background").rect.size(), Vec2(1600, 720));
    drive().tap("rateChangeButton");
    EXPECT_EQ(drive().find("background").rect.size(), Vec2(1280, 720));
    EXPECT_EQ(spriteOf("rateChangeButton"), "ingame_btn_ratio_normal");
    EXPECT_EQ(preferences().getInt("isScreenFit", 1), 0);
    // The factor 1.125 lies midway between 1 and 1600 / 1280 = 1.25.
    EXPECT_NEAR(drive().find("callButton").rect.size().x, 206 * 1.125, 0.1);
    untilMyTurn();
    // At x = 1500 the tap lands to the right of the 1280-wide background, so the betting buttons
    // still use the whole window when the picture keeps its shape.
    drive().tapAt({1500, 672});
    untilRequest(3204);

    // 1920 by 1080 has the same shape as 1280 by 720, which leaves nothing to choose between, and
    // the button goes on the next frame.
    host().screen().windowSize = {1920, 1080};
    drive().frame();
    EXPECT_FALSE(visible("rateChangeButton"));
}

TEST_F(AtTheTable, EachKindOfSoundHasItsSwitch) {
    // Enough for channel 3, where 50,000,000 is the least that a player may bring.
    account().money = 60'000'000;
    prefs::kEffects.set(false);
    sit("twoCard_3");
    playUntilVisible("jokbo2");
    EXPECT_TRUE(heard("sound_BGM2") && heardLike("/etc/roomin"));
    EXPECT_FALSE(heardLike("sound_card") || heard("sound_button") || heard("sound_myTurn"));

    prefs::kEffects.set(true);
    prefs::kVoices.set(false);
    prefs::kMusic.set(false);
    // Starts afresh, as the music heard in the first half would otherwise spoil the check that
    // none is heard now.
    launch();
    script() = standin::TableScript::calm(2);
    sit("twoCard_3");
    untilMyTurn();
    EXPECT_TRUE(heard("sound_card"));
    EXPECT_FALSE(heard("sound_BGM2") || heardLike("Game/Sound/"));
}

TEST_F(AtTheTable, NoChipIsMadeOnceThePoolIsFull) {
    launch();
    openCrowdedTable(drive());
    for (int round = 0; round < 3; ++round) {
        throwEveryChip();
        drive().wait(0.3);
        // The first count is of chips lying on the table, the second of nodes ever added under
        // "chips". Both stay at 1000 through three rounds, so later throws must reuse chips
        // instead of adding to them.
        EXPECT_EQ(chipsOnTable(), 1000);
        EXPECT_EQ(host().stage()->find("chips")->children().size(), 1000);
    }
}

}  // namespace
}  // namespace darov
