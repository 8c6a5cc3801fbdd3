#include "account/account_screen_test.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/text/money_text.h"
#include "core/text/name_rules.h"
#include "platform/device/devices.h"
#include "platform/device/local/local_devices.h"
#include "platform/io/preferences.h"
#include "platform/ui/slider.h"

namespace darov {
namespace {

using standin::Goal;
using standin::Reward;

class MyRoom : public AccountScreenTest {
protected:
    MyRoom() { account(); }

    void openRoom() { openFromLobby("GoMyRoomScene", SceneId::MyRoom); }
    void openVault() { openFromLobby("TouchBalance", SceneId::MyRoom); }

    // Waits on the client's copy of the vault and only then compares server and labels, so both
    // sides have settled. The expected vault must differ from the one before the request, or the
    // wait ends at once and proves nothing.
    void expectMoney(std::int64_t wallet, std::int64_t vault) {
        drive().until([&] { return User::Instance().balance == vault; }, "the vault's answer");
        EXPECT_EQ(account().money, wallet);
        EXPECT_EQ(account().vault, vault);
        EXPECT_EQ(textOf("walletGold"), convertHangul(wallet));
        EXPECT_EQ(textOf("vaultBalance"), convertHangulSimple(vault));
    }

    void askForNickname(std::string_view nickname) {
        typeInto("nickname_Input", nickname);
        tap("SendNickName");
    }

    // The cast to a reference throws if the node is not a Sprite, so a changed layout fails the
    // test instead of reading a null pointer.
    SharedImage shownPhoto() { return dynamic_cast<Sprite&>(*drive().find("avatar_texture").node).image(); }

    /// Picks from the open gallery, and waits until the server has confirmed the photo.
    void upload(std::string_view choice) {
        drive().tap(choice);
        // This looks at the server's account, so the client may not have handled the answer yet;
        // the wait below gives it that time.
        drive().until([&] { return account().avatar == kPhotoAvatar; }, "the uploaded photo");
        drive().wait(kSettle);
    }

    float barOf(std::string_view name) { return dynamic_cast<ProgressBar&>(*drive().find(name).node).value(); }
};

TEST_F(MyRoom, ShowsTheRecordAndExplainsTheMedals) {
    // Amounts are split at ten thousand and keep their sign: 123,456 is 12만 and 3456.
    account().moneyChangeToday = -123'456;
    account().jackpots = 2;
    account().recharges = 17;
    openRoom();
    EXPECT_EQ(textOf("nicknameLabel"), account().nickname);
    EXPECT_EQ(textOf("TwoCard_Total_Count_Label"), "10전 7승 3패(70%)");
    EXPECT_EQ(textOf("ThreeCard_Total_Count_Label"), "6전 2승 4패(33%)");
    EXPECT_EQ(textOf("TodayGoldChange_Label"), "-12만 3456금");
    EXPECT_EQ(textOf("JackpotGetCount_Label"), "2회");
    EXPECT_EQ(textOf("FreeChargeCount_Label"), "17회/20회");

    tap("ShowMedalPopUp");
    EXPECT_TRUE(drive().showsText("20,001회 이상"));
    back();
    EXPECT_EQ(activeScene(), SceneId::MyRoom);
    // The first back closed only the medal table; this one leaves. As nothing was staged, neither
    // of the two requests counted below may have gone out.
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    EXPECT_EQ(server().countOf(4030) + server().countOf(4040), 0);
}

TEST_F(MyRoom, TheMedalFollowsTheAllIns) {
    // The remaining count leads to the next threshold: 51 all-ins and 75 more make 126. With none
    // there is no current medal yet, and from 20,001 on there is no next one, so a sentence
    // replaces the number.
    const struct {
        int allIns;
        const char* current;
        const char* next;
        const char* remaining;
    } cases[] = {{0, "", "icon_medal1", "1회"},
                 {51, "icon_medal2", "icon_medal3", "75회"},
                 {20'001, "icon_medal17", "", "최고 훈장레벨입니다"}};
    // A hidden medal reads as an empty name, which lets the table express "no medal" without a
    // separate flag.
    const auto shown = [this](const char* name) { return drive().isVisible(name) ? spriteOf(name) : ""; };
    for (const auto& [allIns, current, next, remaining] : cases) {
        account().allIns = allIns;
        openRoom();
        EXPECT_EQ(shown("currentMedal"), current);
        EXPECT_EQ(shown("nextMedal"), next);
        EXPECT_EQ(textOf("NextMedalCount_Label"), remaining);
        // Leaves for the lobby, so that the next round opens the room afresh with its own count.
        tap("ClickOut_Btn");
    }
}

TEST_F(MyRoom, MissionsShowProgressAndRewardsAndRotateTheHints) {
    // Target comes before progress: the first mission stands at 9 of 3 and is done, the second at
    // 1 of 4. The room shows them the other way round, with the open mission on top.
    account().missions = {{Goal::TwoCardStreak, 3, 9, Reward::StarChips, 50},
                          {Goal::TopChannelPlay, 4, 1, Reward::Money, 2'000'000}};
    openRoom();
    tap("SelectMission");
    drive().wait(0.5);
    EXPECT_EQ(preferences().getString("MissionToday"), "20250115");
    EXPECT_EQ(textOf("mission0Title"), "타짜 채널 플레이 4회");
    EXPECT_EQ(textOf("mission0Status"), "[진행중]");
    EXPECT_EQ(textOf("mission0Reward"), "200만");
    EXPECT_EQ(spriteOf("mission0RewardPicture"), "icon_money");
    // One of four plays is a quarter of the bar.
    EXPECT_FLOAT_EQ(barOf("mission0Bar"), 0.25f);
    EXPECT_FALSE(drive().isVisible("mission0Cover"));
    EXPECT_EQ(textOf("mission1Count"), "9 / 3");
    EXPECT_EQ(textOf("mission1Reward"), "50개");
    EXPECT_EQ(spriteOf("mission1RewardPicture"), "icon_chip");
    // The count above may run past its target, but the bar stops at full: 9 of 3 would otherwise
    // be 3.
    EXPECT_FLOAT_EQ(barOf("mission1Bar"), 1);
    EXPECT_TRUE(drive().isVisible("mission1Cover"));
    // Rows without a mission stay hidden, although the summary still counts out of five.
    EXPECT_FALSE(drive().isVisible("mission2Bar"));
    EXPECT_EQ(textOf("missionsCount"), "1 / 5");
    // All five done earns what the server decides, so the summary promises nothing.
    EXPECT_FALSE(drive().showsText("보상"));
    EXPECT_NE(spriteOf("missionsRewardPicture"), "icon_gift");

    // The tips take turns, so this one has to be waited for. It belongs to the missions tab and
    // must go when another tab is chosen.
    drive().untilText("족보 획득 후", 4);
    tap("SelectMyinfo");
    EXPECT_FALSE(drive().isVisible("TipLabel_Fade"));
}

TEST_F(MyRoom, TheLobbyOpensTheMissionsAndOnlyFiveAreShown) {
    // All seven are finished, so a summary that counted the surplus would read 7 instead of 5.
    account().missions.assign(7, {Goal::TwoCardWin, 1, 1, Reward::StarChips, 5});
    openFromLobby("TouchToDayMission", SceneId::MyRoom);
    EXPECT_EQ(textOf("missionsCount"), "5 / 5");
    EXPECT_TRUE(drive().isVisible("missionsCover"));
    // The wish to start on the missions holds for one opening; left set, it would steer the next
    // visit there too.
    EXPECT_FALSE(Darov::Instance().goMission);
}

TEST_F(MyRoom, TypedAmountsGoIntoTheVaultAndBack) {
    account().money = 150'000'000;
    openVault();
    tap("Touch_Deposit");
    EXPECT_EQ(spriteOf("Blink_Sprite"), "myroom_img_stroke_y");

    // The field counts in units of 10,000. 999999 would be nearly ten billion, so it is lowered to
    // the wallet's 150,000,000, which is 15000 units.
    typeInto("deposit_input", "999999");
    EXPECT_EQ(field("deposit_input").text(), "1억 5000만금");
    // Editing works on the digits typed, not on the text shown: 15000 loses its last digit and
    // becomes 1500 units.
    field("deposit_input").edit(EditKey::Backspace);
    EXPECT_EQ(field("deposit_input").text(), "1500만금");
    typeInto("deposit_input", "10000");
    tap("Touch_Deposit");
    EXPECT_EQ(textOf("message"), "1억금을 입금하시겠습니까?");
    tap("Click_Okay_Btn");
    // 10000 units are 100,000,000, leaving 50,000,000 of the 150,000,000. An accepted deposit also
    // empties the field.
    expectMoney(50'000'000, 100'000'000);
    EXPECT_EQ(field("deposit_input").text(), "");

    tap("Click_Withdraw");
    typeInto("deposit_input", "3000");
    tap("Touch_Withdaw");
    // Back answers the question with no. The typed 3000 survives, so the next tap asks again for
    // the same 30,000,000.
    back();
    EXPECT_EQ(server().countOf(8020), 0);
    tap("Touch_Withdaw");
    tap("Click_Okay_Btn");
    expectMoney(80'000'000, 70'000'000);
}

TEST_F(MyRoom, TheMaximumButtonsStopAtTheCapAndTakeTheWholeBalance) {
    constexpr std::int64_t kCap = 100'000'000'000;
    account().money = 300'000'000;
    // Leaves room for 20,002,345. Deposits move whole units of 10,000, so the maximum is
    // 20,000,000 and a gap of 2,345 remains that no deposit can fill.
    account().vault = kCap - 20'002'345;
    openVault();
    tap("Touch_Deposit_Max");
    EXPECT_EQ(textOf("message"), "2000만금을 입금하시겠습니까?");
    tap("Click_Okay_Btn");
    expectMoney(280'000'000, kCap - 2'345);
    // With less than one unit of room the vault counts as full: the field is closed and the
    // maximum button only explains.
    EXPECT_EQ(textOf("touch_text_Label2"), "입금 한도 초과");
    EXPECT_FALSE(drive().canTap("deposit_input"));
    tap("Touch_Deposit_Max");
    EXPECT_EQ(textOf("message"), "한도 금액 이상을 입금할 수 없습니다.");
    tap("CloseOneButtonPopUp");

    tap("Click_Withdraw");
    tap("Touch_Withdaw_Max");
    tap("Click_Okay_Btn");
    // Withdrawing the maximum is not rounded to units. It takes the odd amount too, or the vault
    // could never reach zero.
    expectMoney(280'000'000 + kCap - 2'345, 0);
    tap("Touch_Withdaw_Max");
    EXPECT_EQ(textOf("message"), "금고 잔액이 없습니다.");
}

TEST_F(MyRoom, AWaitingVaultRequestHoldsThePlayerUntilItIsAnswered) {
    account().vault = 50'000;
    // Asks the room to open ready for a withdrawal. The flag must be used up by that opening.
    Darov::Instance().Iswithdraw = true;
    openVault();
    EXPECT_FALSE(Darov::Instance().Iswithdraw);
    // Changed only after the client has read 50,000, so it still offers a withdrawal that the
    // server will refuse.
    account().vault = 0;
    // With the gate up, the refusal stays in the queue.
    ParseCode::Instance().isGameRoomMaking = true;
    // The second round must send nothing, because the first request is still unanswered. Back is
    // held for the same reason.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("Touch_Withdaw_Max");
        tap("Click_Okay_Btn");
    }
    back();
    EXPECT_EQ(server().countOf(8020), 1);
    EXPECT_EQ(activeScene(), SceneId::MyRoom);

    ParseCode::Instance().isGameRoomMaking = false;
    drive().wait(kSettle);
    // The refusal leaves the client's own figure alone and releases the player, so back works
    // again.
    EXPECT_EQ(textOf("vaultBalance"), "5만금");
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    // The vault was emptied behind the client's back.
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(8020));
}

TEST_F(MyRoom, ItemsAreStagedAndSentOnLeaving) {
    // An item without a last day is unlimited. The last day itself counts, so today + 2 reads as 3
    // days and today + 6 as 7.
    account().cardBacks = {{20}, {9, server().today() + 2}};
    account().avatars = {{19, server().today() + 6}};
    account().grade = standin::Grade::Vip;
    account().gradeLastDay = server().today() + 30;
    account().cardBack = 9;
    openRoom();
    tap("SelectItem");
    for (const char* text : {"감색화투 +3일", "다이아화투 무제한", "프로필 +7일", "VIP 이용권", "25년 02월 14일"})
        EXPECT_TRUE(drive().showsText(text)) << text;

    // Takes card back 20 into use in place of 9, and the next tap takes avatar 19. Until the
    // player leaves, only the buttons change and the server still has 9.
    tap("useItem1");
    tap("useItem2");
    EXPECT_EQ(drive().find("useItem0").node->action, "TouchButton_off");
    EXPECT_EQ(drive().find("useItem1").node->action, "TouchButton_on");
    EXPECT_EQ(account().cardBack, 9);
    tap("ClickOut_Btn");
    EXPECT_EQ(account().cardBack, 20);
    EXPECT_EQ(account().avatar, 19);

    openRoom();
    tap("SelectItem");
    // Tapping an item in use puts it away, which falls back to card back 0 and avatar 1.
    tap("useItem1");
    tap("useItem2");
    // The way out to the shop must send the staged choice just as the way to the lobby does, and
    // the client's copy has to follow.
    tap("TouchCash");
    EXPECT_EQ(activeScene(), SceneId::Shop);
    EXPECT_EQ(std::pair(account().cardBack, account().avatar), std::pair(0, 1));
    EXPECT_EQ(std::pair(User::Instance().card_back, User::Instance().avatar), std::pair(0, 1));
}

TEST_F(MyRoom, OnlyOwnedAvatarsCanBeChosen) {
    account().avatars = {{21}};
    openRoom();
    tap("ShowProfileChangePopUp");
    // An avatar that is not owned changes nothing and leaves the pop-up open, so 21 can be tapped
    // without opening it again.
    tap("20");
    EXPECT_EQ(spriteOf("avatar_texture"), "Character/char_1");
    tap("21");
    EXPECT_EQ(spriteOf("avatar_texture"), "Character/char_21");
    tap("ShowProfileChangePopUp");
    // Number 7 is not among the account's avatars, yet it can be chosen. It replaces the staged
    // 21, so one choice is sent on leaving.
    tap("7");
    back();
    EXPECT_EQ(untilRequest(4030).text("profile"), "7");
    EXPECT_EQ(server().countOf(4040), 0);
}

TEST_F(MyRoom, AnAvatarWithoutABuiltInPictureShowsNothingAndIsKept) {
    account().avatar = 57;
    // Gives the sprite's name and whether it holds an image; both must be absent, so neither a
    // built-in picture nor a photo stands in.
    const auto picture = [](std::string_view name) {
        const auto& sprite = dynamic_cast<const Sprite&>(*host().stage()->find(name));
        return std::pair(sprite.spriteName(), sprite.image() != nullptr);
    };
    enterLobby();
    EXPECT_EQ(picture("portrait"), std::pair(std::string(), false));
    openRoom();
    EXPECT_EQ(picture("avatar_texture"), std::pair(std::string(), false));
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    // The unknown number must survive the visit. Replacing it with a default would send a change
    // the player never made.
    EXPECT_EQ(User::Instance().avatar, 57);
    EXPECT_EQ(server().countOf(4030), 0);
}

TEST_F(MyRoom, APhotoNeedsThePermissionAndLeavesTheStagedAvatarToBeSent) {
    openRoom();
    tap("ShowProfileChangePopUp");
    // Stages an avatar before the photo, to see which of the two wins on leaving.
    tap("7");
    tap("ShowProfileChangePopUp");
    tap("GetImageFromCamera");
    tap("RefusePhotoPermission");
    untilMessage("권한을 허용해 주세요");
    // Closes the message only. The profile pop-up below is still open for the gallery button.
    back();
    tap("GetImageFromGallery");
    tap("AllowPhotoPermission");
    upload("ChoosePhoto2");
    // Neither the staged avatar nor the photo has reached the client's user yet, while the picture
    // already shows the staged one.
    EXPECT_EQ(User::Instance().avatar, 1);
    EXPECT_EQ(spriteOf("avatar_texture"), "Character/char_7");
    back();
    back();
    // The staged avatar goes out after the upload and therefore replaces the photo on the server.
    EXPECT_EQ(untilRequest(4030).text("profile"), "7");
    EXPECT_EQ(account().avatar, 7);
}

TEST_F(MyRoom, AnUploadedPhotoShowsFromTheNextSignIn) {
    openRoom();
    tap("ShowProfileChangePopUp");
    tap("GetImageFromGallery");
    tap("AllowPhotoPermission");
    upload("ChoosePhoto1");
    // The upload changes the server's account but not the picture on screen. It is no staged
    // avatar either, so leaving sends nothing.
    EXPECT_EQ(spriteOf("avatar_texture"), "Character/char_1");
    back();
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    EXPECT_EQ(server().countOf(4030), 0);

    // Starts the client again on the same account, which now has the photo. The picture arrives
    // later than the room, hence the wait below.
    launch();
    openRoom();
    drive().until([&] { return shownPhoto() != nullptr; }, "the photo");
}

TEST_F(MyRoom, BadNicknamesAndTooFewDiamondsSendNothing) {
    // One short of the price of 20.
    account().diamonds = 19;
    openRoom();
    tap("ShowNickNamePopUp");
    // A lone markup tag counts as no name, punctuation is refused, and a banned word is found
    // inside a longer name. Digits pass, so the last name is accepted and only its price is
    // stated.
    const std::pair<std::string, const char*> cases[] = {
        {"[b]", "*변경할 닉네임을 입력해주세요."},
        {"철수!", "*한글,영어만 입력 가능합니다."},
        {"가" + std::string(bannedWords().front()), "*사용할 수 없는 단어가 포함되어 있습니다."},
        {"철수99", "*닉네임 변경 시 다이아 20개가 차감됩니다."}};
    for (const auto& [nickname, explanation] : cases) {
        askForNickname(nickname);
        EXPECT_EQ(textOf("explanation"), explanation);
    }
    // The diamonds are checked at this last step, after the name itself has passed.
    tap("SendToServerChangeNickname");
    EXPECT_EQ(textOf("explanation"), "*다이아가 부족합니다.");
    EXPECT_EQ(server().countOf(4010), 0);
}

TEST_F(MyRoom, ATakenNicknameLeadsBackToTheEntryAndAFreeOneCostsDiamonds) {
    // Exactly one change. The taken name must cost nothing, or the second attempt could not be
    // paid.
    account().diamonds = 20;
    openRoom();
    tap("ShowNickNamePopUp");
    askForNickname("솔바람");
    tap("SendToServerChangeNickname");
    untilMessage("이미 존재하는 닉네임입니다.");
    tap("CloseOneButtonPopUp");
    drive().wait(kSettle);
    EXPECT_EQ(field("nickname_Input").text(), "");

    askForNickname("철수99");
    tap("SendToServerChangeNickname");
    untilMessage("닉네임이 변경되었습니다.");
    back();
    EXPECT_EQ(textOf("nicknameLabel"), "철수99");
    EXPECT_EQ(textOf("walletCash"), "0개");
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
}

TEST_F(MyRoom, ARefusedNicknameOrDepositFreesThePlayerAndChangesNothing) {
    openRoom();
    // Emptied after the room opened, so the client lets both requests through and the server has
    // to refuse them.
    account().diamonds = account().money = 0;
    tap("ShowNickNamePopUp");
    askForNickname("철수99");
    tap("SendToServerChangeNickname");
    EXPECT_EQ(textOf("nicknameLabel"), account().nickname);

    // Changing tabs and depositing show that the refused nickname no longer holds the player.
    tap("SelectBalance");
    typeInto("deposit_input", "5");
    tap("Touch_Deposit");
    tap("Click_Okay_Btn");
    // The field's 5 units travel as the full amount, 5 × 10,000. After a refusal the typed amount
    // stays, unlike after an accepted deposit.
    EXPECT_EQ(untilRequest(8010).text("asset"), "50000");
    EXPECT_EQ(field("deposit_input").text(), "5만금");
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(8010));
}

TEST_F(MyRoom, LogOutLeavesNothingToTheNextAccount) {
    account().grade = standin::Grade::Rvip;
    account().gradeLastDay = server().today() + 5;
    openRoom();
    User& user = User::Instance();
    // Planted by hand together with the picture below: leftovers of one player that the next must
    // not inherit.
    user.Adult_Pass = true;
    Darov::Instance().my_profile = std::make_shared<Image>();
    tap("ShowProfileChangePopUp");
    // Staged but never sent: logging out is not a way of leaving that delivers the choice, as the
    // count of 4030 shows at the end.
    tap("7");

    tap("SignOut");
    tap("OkayTwoButtonPopUp");
    ASSERT_EQ(activeScene(), SceneId::MyRoom) << "nobody is signed in to the games service";

    auto& service = host().devices().local().signIn;
    // The question is still open after the failed attempt, so the same button can be tapped again.
    service.signedIn = true;
    tap("OkayTwoButtonPopUp");
    EXPECT_EQ(activeScene(), SceneId::SignIn);
    EXPECT_FALSE(service.signedIn || Network::Instance().isConnected() || user.Adult_Pass);
    EXPECT_EQ(user.id, "");
    EXPECT_EQ(user.user_grade, kGradeNormal);
    EXPECT_EQ(user.rvip_remain_day, kNoMembership);
    EXPECT_EQ(Darov::Instance().my_profile, nullptr);
    EXPECT_EQ(server().countOf(4030), 0);
    untilScene(SceneId::Loading);
}

}  // namespace
}  // namespace darov
