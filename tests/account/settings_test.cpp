/*
 * Covers the settings screen and the two rules behind its limits. The rules are tested as plain
 * functions on typed text; the rest drives the screen, one tab per test. Choices end up in
 * different places, and the tests keep them apart: switches and the betting order are stored on
 * the device, the voice goes to the server on leaving, and the limits are requested as soon as
 * they are confirmed. A second launch() shows what the device remembered.
 */
#include "account/account_screen_test.h"
#include "account/settings/limit_rules.h"
#include "core/sound/sound_managers.h"
#include "core/state/betting_order.h"
#include "core/state/preference_keys.h"
#include "platform/device/devices.h"
#include "platform/device/local/local_devices.h"

namespace darov {
namespace {

using testing::Contains;

TEST(LimitRules, TheExclusionSentenceMustBeExact) {
    const std::string pledge = "일 이용 제한에 동의합니다.";
    // The number may have up to three digits and must lie between 1 and 365, so 007 is 7 while
    // 0030 fails on its length. The rest must match to the last character: a trailing space or a
    // missing full stop refuses it.
    const std::pair<std::string, std::optional<int>> cases[] = {{"1" + pledge, 1},
                                                                {"365" + pledge, 365},
                                                                {"007" + pledge, 7},
                                                                {"0" + pledge, {}},
                                                                {"366" + pledge, {}},
                                                                {"0030" + pledge, {}},
                                                                {"-3" + pledge, {}},
                                                                {pledge, {}},
                                                                {"30", {}},
                                                                {"", {}},
                                                                {"30" + pledge + " ", {}},
                                                                {"30일 이용 제한에 동의합니다", {}}};
    for (const auto& [sentence, days] : cases) EXPECT_EQ(settings::exclusionDays(sentence), days) << sentence;
}

TEST(LimitRules, ATypedPurchaseLimitStopsAtTheHighest) {
    // Commas and the currency sign are ignored. Sixty nines fit no integer type, yet must end at
    // the cap rather than overflow or count as unreadable; text without a number gives nothing.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"0", 0}, {"499,999원", 499'999}, {"500001", 500'000}, {std::string(60, '9'), 500'000}, {"많이", {}}};
    for (const auto& [typed, limit] : cases) EXPECT_EQ(settings::purchaseLimitIn(typed), limit) << typed;
}

class Settings : public AccountScreenTest {
protected:
    void openTab(std::string_view tab) {
        openFromLobby("GoSettingScene", SceneId::Settings);
        tap(tab);
    }

    void askForPurchaseLimit(std::string_view typed) {
        tap("showSettingPurchaseMax_PopUp");
        typeInto("purchaseLimitInput", typed);
        tap("okayBtn_PurchaseMax");
    }
};

TEST_F(Settings, SoundSwitchesActAtOnceAndAreRemembered) {
    openTab("SelectSound");
    tap("TouchBackSoundChange");
    tap("TouchEffectSoundChange");
    // Both managers must obey before the screen is left. These switches concern the device alone,
    // so leaving sends nothing.
    EXPECT_TRUE(BG_Manager::Instance().audio.muted());
    EXPECT_FALSE(EffectSound_Manager::Instance().canPlay);
    back();
    EXPECT_EQ(server().countOf(9060), 0);

    // A new start has to read the switches from the preferences. The untouched voice switch shows
    // that they are kept separately.
    launch();
    openTab("SelectSound");
    EXPECT_EQ(spriteOf("TouchBackSoundChange"), "setting_btn_off");
    EXPECT_EQ(spriteOf("TouchEffectSoundChange"), "setting_btn_off");
    EXPECT_EQ(spriteOf("TouchVoiceChange"), "setting_btn_on");
}

TEST_F(Settings, AVoiceIsHeardWhenPickedAndSentOnLeaving) {
    account().voice = "man3";
    openTab("SelectSound");
    tap("2");
    EXPECT_TRUE(isOn("2"));
    // Marking the stored voice on opening must not play its sample; only a pick by the player
    // does.
    EXPECT_FALSE(heard("voice_sample_man3"));
    tap("TouchVoiceChange");
    EXPECT_FALSE(isOn("2"));
    // Picking a voice while voices are off switches them on again.
    tap("4");
    EXPECT_TRUE(heard("voice_sample_woman2"));
    EXPECT_TRUE(prefs::kVoices.on() && isOn("TouchVoiceChange"));
    EXPECT_EQ(account().voice, "man3");
    back();
    EXPECT_EQ(account().voice, "woman2");

    openTab("SelectSound");
    // With voices switched off, leaving puts the account back to man1, also when the way out is
    // the balance counter instead of back.
    tap("TouchVoiceChange");
    tap("TouchBalance");
    untilScene(SceneId::MyRoom);
    EXPECT_EQ(account().voice, "man1");
    EXPECT_TRUE(drive().isVisible("deposit_input"));
}

TEST_F(Settings, BettingButtonsAreDraggedIntoANewOrderAndReset) {
    account();
    // A stored place outside 1 to 6 must not spoil the row: the drag below still starts from the
    // default order.
    preferences().setInt("Button_3", 99);
    openTab("SelectBackGround");
    // Dropping 1 on the place of 4 moves 2, 3 and 4 one place forward, which gives 2, 3, 4, 1, 5,
    // 6.
    drive().drag(drive().find("1").rect.centre(), drive().find("4").rect.centre(), 0.4);
    tap("TouchGold");
    EXPECT_EQ(storedBettingOrder(), (BettingOrder{2, 3, 4, 1, 5, 6}));

    back();
    openTab("SelectBackGround");
    EXPECT_LT(drive().find("4").rect.min.x, drive().find("1").rect.min.x);
    tap("ClickReposition");
    back();
    // Checked in the raw preference as well, so the reset is really written and the planted 99
    // cannot come back.
    EXPECT_EQ(preferences().getInt("Button_1"), 1);
    EXPECT_EQ(storedBettingOrder(), kDefaultBettingOrder);
}

TEST_F(Settings, EnvironmentSwitchesStoreTheirChoiceAndScheduleReminders) {
    account().grade = standin::Grade::Vip;
    account().gradeLastDay = server().today() + 15;
    openTab("SelectGameEnvironment");
    EXPECT_EQ(textOf("version"), "버전 : 3.01");
    tap("TouchOpenCardChange");
    EXPECT_EQ(spriteOf("TouchOpenCardChange"), "setting_btn_auto");
    EXPECT_TRUE(prefs::kAutoCardOpen.on());

    const LocalDevices& phone = host().devices().local();
    // The switch starts on, so the first tap turns it off. Turning it on again has to restore both
    // the news topic and the reminders.
    tap("TouchPush_OnOff_Change");
    EXPECT_FALSE(prefs::kPush.on());
    tap("TouchPush_OnOff_Change");
    EXPECT_THAT(phone.push.topics, Contains("news"));
    EXPECT_EQ(phone.notifications.scheduled().size(), 2u);
}

TEST_F(Settings, TheSlotAndJewelSwitchesEachScheduleAndCancelTheirOwnReminder) {
    openTab("SelectGameEnvironment");
    // A reminder needs a due time ahead of now, here one hour. The two are stored in different
    // forms: the slot as epoch milliseconds, the jewel as local time in its own pattern.
    const DateTime due = User::Instance().SpinUpdateTime = now().plusSeconds(3600);
    prefs::kNextSpinTime.set(std::to_string(due.epochMilliseconds()));
    prefs::kNextJewelTime.set(formatLocal(due, prefs::kNextJewelTimePattern));

    // Each row holds the channels left after its tap, building on the rows before. The general
    // push switch in the middle must not cancel the other two reminders.
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {"Touch_SlotPush_OnOff_Change", {"slot_time"}},
        {"Touch_JewelCatch_OnOff_Change", {"slot_time", "jewel_time"}},
        {"TouchPush_OnOff_Change", {"slot_time", "jewel_time"}},
        {"Touch_SlotPush_OnOff_Change", {"jewel_time"}},
        {"Touch_JewelCatch_OnOff_Change", {}}};
    for (const auto& [button, expected] : steps) {
        tap(button);
        std::vector<std::string> channels;
        for (const auto& each : host().devices().local().notifications.scheduled()) channels.push_back(each.channel);
        EXPECT_THAT(channels, testing::UnorderedElementsAreArray(expected)) << button;
    }
}

TEST_F(Settings, WebPagesOpenAndCloseWithTheBackKeyOrAPause) {
    // The ampersand, space and hash have a meaning in a web address. The help page shows the whole
    // name only if they are escaped.
    account().nickname = "a&b #가";
    openTab("SelectGameEnvironment");
    for (const auto& [button, text] : {std::pair{"Go_AboutGame", "게임 방법"},
                                       {"Go_Terms", "이용약관"},
                                       {"Go_Notice", "환영합니다"},
                                       {"Go_Center", "a&b #가 님"}}) {
        tap(button);
        drive().untilText(text);
        back();
        EXPECT_FALSE(drive().showsText(text));
    }
    tap("Go_Terms");
    // Leaving the app closes the page but not the settings behind it.
    drive().pause();
    drive().resume();
    EXPECT_FALSE(drive().isVisible("CloseWebView"));
    EXPECT_EQ(activeScene(), SceneId::Settings);
}

TEST_F(Settings, ThePurchaseLimitCoversWhatIsSpentAndChangesOnceADay) {
    account().spentThisMonth = 33'000;
    openTab("SelectMax_Purchase_GameInfo");
    EXPECT_EQ(textOf("purchaseRemaining"), "467,000원");
    // 32,999 is one below what has been spent. Both entries are refused in the client, so no
    // request may be counted.
    for (const auto& [typed, error] : {std::pair{"많이", "숫자만 입력"}, {"32999", "현재 결제한 금액 이하로"}}) {
        askForPurchaseLimit(typed);
        EXPECT_TRUE(drive().showsText(error)) << typed;
        tap("CloseOneButtonPopUp");
    }
    EXPECT_EQ(server().countOf(9065), 0);

    // A limit equal to the spending is allowed and leaves nothing to spend.
    askForPurchaseLimit("33000");
    EXPECT_EQ(account().purchaseLimit, 33'000);
    EXPECT_EQ(textOf("purchaseLimit"), "33,000원");
    EXPECT_EQ(textOf("purchaseRemaining"), "0원");
    // The second change on the same day is stopped before the entry opens; moving the calendar on
    // by a day allows it again.
    tap("showSettingPurchaseMax_PopUp");
    EXPECT_EQ(textOf("message"), "구매한도 변경은 1일 1회만 가능합니다.");
    back();

    host().setCalendar(now().plusSeconds(86'400));
    askForPurchaseLimit("99999999999999999999");
    EXPECT_EQ(textOf("purchaseLimit"), "500,000원");
}

TEST_F(Settings, APurchaseLimitThatTheServerRefusesDoesNotUseUpTheDay) {
    openTab("SelectMax_Purchase_GameInfo");
    // Raised after the tab opened, so the client takes 1000 for a valid limit and the server
    // refuses it.
    account().spentThisMonth = 33'000;
    askForPurchaseLimit("1000");
    EXPECT_FALSE(drive().isVisible("purchaseLimitInput"));
    EXPECT_EQ(textOf("purchaseLimit"), "500,000원");
    // Still the same day: only an accepted change may count as the daily one.
    askForPurchaseLimit("40000");
    EXPECT_EQ(textOf("purchaseLimit"), "40,000원");
}

TEST_F(Settings, TheLossLimitIsBookedOnceADay) {
    openTab("Select_Limit");
    EXPECT_EQ(textOf("lossReservation"), "예약 설정 없음");
    tap("showDayLostMoney_PopUp");
    tap("1100");
    tap("12_Time");
    tap("Okay_DayLostMoney_PopUp");
    untilMessage("일일 한도 설정이 변경되었습니다.");
    back();
    EXPECT_EQ(account().nextLossLimit, (standin::LossLimit{1'000'000'000'000, 12}));
    // A new loss limit is only booked. The one in force stays unlimited, and the booking is shown
    // beside it.
    EXPECT_EQ(textOf("lossAmount"), "무제한");
    EXPECT_EQ(textOf("lossReservation"), "1조 / 12시간");

    tap("showDayLostMoney_PopUp");
    // The pop-up opens on the booked choice, not on the one in force.
    EXPECT_TRUE(isOn("1100") && isOn("12_Time"));
    drive().tapText("없음");
    tap("Okay_DayLostMoney_PopUp");
    untilMessage("하루 1회만 가능합니다.");
    // Unlike the purchase limit, a second change on the same day does reach the server. Choosing
    // none sends zero for both money and time.
    const auto request = untilRequest(9110);
    EXPECT_EQ(request.text("limit_money") + "/" + request.text("limit_time"), "0/0");
}

TEST_F(Settings, SelfExclusionNeedsTheSentenceAndEndsTheGameOffAndroidToo) {
    // Has to be set before the first screen starts the client.
    options.host.platform = Platform::Desktop;
    openTab("Select_Limit");
    tap("showSelfLimit_PopUp");
    typeInto("selfLimitInput", "30일");
    tap("OkaySelfLimit_PopUp");
    tap("Hide_SelfLimit_Wrong_PopUp");
    typeInto("selfLimitInput", "007일 이용 제한에 동의합니다.");
    tap("OkaySelfLimit_PopUp");
    EXPECT_EQ(textOf("message"), "7일 이용 제한하시겠습니까?");
    // Back closes the question and keeps the typed sentence, so it can be confirmed again without
    // typing.
    back();
    EXPECT_EQ(server().countOf(9120), 0);

    tap("OkaySelfLimit_PopUp");
    tap("OkaySelfLimit_Confirm_PopUp");
    // The leading zeros are gone: the parsed number is sent, not the text.
    EXPECT_EQ(untilRequest(9120).text("day"), "7");
    back();
    // Once the exclusion is accepted, back neither ends the game at once nor prevents the end,
    // which follows by itself shortly after.
    EXPECT_FALSE(host().quitting());
    drive().until([] { return host().quitting(); }, "the end", 0.6);
}

}  // namespace
}  // namespace darov
