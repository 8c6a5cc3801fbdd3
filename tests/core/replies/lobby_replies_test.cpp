/*
 * Checks replies that concern the lobby, its mail, rooms and jackpots, and the announcements that
 * reach several scenes. Each test sends a body through receive and compares the noted calls with
 * the state in user, darov, room and dispatcher. Many send the same reply again after a scene
 * change: the data must be stored either way, while the call depends on which screen is live.
 * Sorting is checked with input that arrives in the wrong order.
 */
#include "core/replies/replies_fixture.h"
#include "core/state/preference_keys.h"

namespace darov {
namespace {

class LobbyReplies : public RepliesTest {
protected:
    // Runs before each test body, so every test starts with the lobby as its live screen.
    LobbyReplies() { enter(SceneId::Lobby); }
};

// Ends in a comma, so at least one more field has to be appended. The asset of five billion does
// not fit in 32 bits and would expose a narrowing on the way to user.asset.
const std::string kWallet = R"("asset":5000000000,"cash":2,"coin":3,"roulette_coin":4,"mailboxList":[],)";

// The offer ends one second later than the time sent, 61 for 60, while the block lasts exactly its
// 30. Limits are sorted by n, so the entry sent second comes first.
TEST_F(LobbyReplies, OffersAndEventsAreStored) {
    const std::string common =
        R"("chance":2,"time":60,"block":true,"block_time":30,"mailbox":true,"jewel_event":true,"roulette_event":false,)";
    EXPECT_EQ(receive(2001, common + R"("shop_sale":true,"limit":[
                  {"n":2,"m_c":9,"n_c":1,"p":50,"ti":"둘","t":0},{"n":1,"m_c":5,"n_c":4,"p":30,"ti":"하나","t":1000}])"),
              Calls{"ShowChanceInShop true"});
    EXPECT_EQ(secondsUntil(darov.chance_time_Inshop), 61);
    EXPECT_EQ(secondsUntil(user.block_time_60Jo), 30);
    EXPECT_TRUE(darov.chanceInShop && darov.IsShopLimeEvent && darov.IsJewel_Event && user.isBlock);
    EXPECT_FALSE(darov.IsRoulette_Event);
    const ShopLimitData& first = dispatcher.ShopLimitList.at(0);
    EXPECT_EQ(std::tie(first.title, first.max_count, first.now_count, first.price), std::tuple("하나", 5, 4, 30));

    // This body has no shop_sale, and the earlier true must survive that. The empty limit list, in
    // contrast, ends the limited offer.
    receive(2001, common + R"("limit":[])");
    EXPECT_TRUE(darov.IsShopSaleEvent);
    EXPECT_FALSE(darov.IsShopLimeEvent);
}

TEST_F(LobbyReplies, HeadCountsAreKeptAlsoOnceTheLobbyIsGone) {
    EXPECT_EQ(receive(2011, R"("c_1":1,"c_2":2,"c_3":3,"c_4":4,"c_5":5,"c_6":6)"), Calls{"showChannelCount"});
    enter(SceneId::Shop);
    // The last count comes as a string and must be read like the numbers. With the lobby gone no
    // call is noted, but the counts are replaced.
    EXPECT_EQ(receive(2011, R"("c_1":9,"c_2":2,"c_3":3,"c_4":4,"c_5":5,"c_6":"60")"), Calls{});
    EXPECT_THAT(darov.channelCount, testing::ElementsAre("9명", "2명", "3명", "4명", "5명", "60명"));
}

TEST_F(LobbyReplies, ASpinPaysAndSetsTheNextOne) {
    EXPECT_EQ(receive(2031, R"("asset":250000,"slot_time":"1800000000000")"), Calls{"ReceiveSpinResult"});
    EXPECT_EQ(user.asset, 250'000);
    EXPECT_EQ(prefs::kNextSpinTime.get(), "1800000000000");
}

// The same code reaches a different method depending on the live scene. The second time, 2000,
// replaces the first.
TEST_F(LobbyReplies, TheLossLimitIsShownWhereEntryWasTried) {
    EXPECT_EQ(receive(3019, R"("time":1000)"), Calls{"FailChannelIn_Self"});
    enter(SceneId::RoomList);
    EXPECT_EQ(receive(3019, R"("time":2000)"), Calls{"setPopUpText 15"});
    EXPECT_EQ(user.block_time_daylost.epochMilliseconds(), 2000);
}

// The open rooms hold 3, 1 and 4 players and come out as 1, 3, 4. Locked x stays ahead of y,
// although y has fewer players, because locked rooms keep their order of arrival.
TEST_F(LobbyReplies, OpenRoomsComeFirstEmptiestFirstThenLockedOnesAsListed) {
    const auto row = [](const char* name, const char* password, int count) {
        return fmt::format(
            R"({{"roomname":"{}","password":"{}","count":{},"channel_name":"c","hash":"h","type":"gold","seed":1}})",
            name, password, count);
    };
    const std::string rooms = fmt::format(R"("rooms":[{},{},{},{},{}])", row("x", "12", 4), row("3", "", 3),
                                          row("y", "34", 1), row("1", "", 1), row("4", "", 4));
    receive(2021, rooms);
    // In the lobby the list is not even stored; the room list has to be the live scene first.
    EXPECT_TRUE(dispatcher.RoomList.empty());

    enter(SceneId::RoomList);
    EXPECT_EQ(receive(2021, rooms), Calls{"RefreshRoomList [1][3][4][x][y]"});
    EXPECT_EQ(dispatcher.RoomList.front().passwordroom, kRoomOpen);
    EXPECT_EQ(dispatcher.RoomList.back().passwordroom, kRoomLocked);
}

// The total block has one threeCard row and two twoCard rows, while the empty "other" adds none:
// three in all. The reply is received twice and the count is still three, so the lists are
// replaced, not extended.
TEST_F(LobbyReplies, JackpotRankingsOpenTheirSceneOnlyFromTheLobby) {
    const std::string rankings = R"("twoCard_jackpot_asset":12,"threeCard_jackpot_asset":"34",
        "total":[{"threeCard":[{"nick":"가","rank":1,"asset":7}]},{"other":[]},
                 {"twoCard":[{"nick":"나","rank":1,"asset":9},{"nick":"다","rank":2,"asset":8}]}],
        "week":[{"twoCard":[{"nick":"라","rank":1,"asset":5}]}])";
    receive(5011, rankings);
    EXPECT_EQ(nextScene(), SceneId::Jackpot);

    enter(SceneId::Shop);
    receive(5011, rankings);
    // No scene change follows in the shop, yet the checks below find the rankings stored.
    EXPECT_EQ(nextScene(), SceneId::Shop);
    EXPECT_EQ(darov.threeCard_jackpot_asset, "34");
    EXPECT_EQ(dispatcher.TotalTotalJackPot.size(), 3u);
    EXPECT_EQ(dispatcher.TotaltwoCardJackPot.at(1).nickname, "다");
    EXPECT_EQ(dispatcher.TotalthreeCardJackPot.at(0).game_name, "threeCard");
    EXPECT_EQ(dispatcher.WeektwoCardJackPot.at(0).asset, 5);
    EXPECT_TRUE(dispatcher.WeekthreeCardJackPot.empty());
}

// Sent with 3, 0 and 9 days left, the mails come out as 0, 3, 9. Zero days reads as "until today",
// and the item code 77, which has no known name, gives an empty title.
TEST_F(LobbyReplies, MailIsTitledAndSortedByDaysLeft) {
    EXPECT_EQ(receive(7011, R"("mailboxList":[{"i":1,"i_c":5,"c":1,"msg":"행운","date":3},
                  {"i":2,"i_c":1,"c":1,"msg":"출석","date":0},{"i":3,"i_c":77,"c":1,"msg":"?","date":9}])"),
              Calls{"SuccessMailBox [출석 (금)][행운 (자르벡 복권)][] "
                    "[남은 기간 : 오늘까지][남은 기간 : 3일][남은 기간 : 9일]"});
}

// The zero cash amount gets no line. 150000 is shown as 15만, counted in units of ten thousand, and
// the card adds the single item in the list.
TEST_F(LobbyReplies, TakingAllMailListsOnlyWhatWasReceived) {
    EXPECT_EQ(receive(7031, kWallet + R"("receive_asset":150000,"receive_cash":0,"receive_coin":1200,
                  "receive_roulette_coin":2,"card":true)"),
              Calls{"SussceeMailBoxAllGet 0 "
                    "[15만 획득][1200개 획득][룰렛 무료이용권 2개 획득][다이아몬드 화투패 획득]"});
    EXPECT_EQ(dispatcher.ItemList.size(), 1u);
}

TEST_F(LobbyReplies, MailTakenIsCreditedAlsoOnceTheLobbyIsGone) {
    dispatcher.ProfileItemList = {{kItemAvatar, 18, 3}};
    EXPECT_EQ(receive(7021, kWallet + R"("card":false)"), Calls{"SuccessMailBoxRefresh 0"});
    // Clears what the first reply credited, so the asset found at the end must come from the
    // replies received in the shop.
    user.asset = 0;

    enter(SceneId::Shop);
    for (int time = 0; time < 2; ++time) receive(7021, kWallet + R"("card":true)");
    EXPECT_EQ(std::tie(user.asset, user.cash, user.coin, user.roulette_coin), std::tuple(5'000'000'000, 2, 3, 4));
    // Two replies with a card leave one card back, so a repeated grant does not duplicate it. The
    // avatar from the profile list follows behind the cards.
    EXPECT_EQ(dispatcher.ItemList,
              (std::vector<ItemData>{{kItemCardBack, kDiamondCardBack, kUnlimitedCardBack}, {kItemAvatar, 18, 3}}));
}

// A time that cannot be read must not set the flag, or the valid notice after it would be ignored.
// Once 90 seconds are accepted, the later 5 changes nothing.
TEST_F(LobbyReplies, OnlyTheFirstReadableShutdownNoticeCounts) {
    EXPECT_EQ(receive(10011, R"("time":"soon")"), Calls{});
    EXPECT_FALSE(darov.ServerOutOhMyGod);
    EXPECT_EQ(receive(10011, R"("time":90)"), Calls{"ShowServer_Out_Panel"});
    EXPECT_EQ(receive(10011, R"("time":5)"), Calls{});
    EXPECT_EQ(secondsUntil(darov.ServerOutTime), 90);
}

// Loading registers no notice screen, so the message is kept with its flag and an end time ten
// seconds ahead.
TEST_F(LobbyReplies, APersonalNoticeIsHeldWhileNoSceneCanShowIt) {
    EXPECT_EQ(receive(10021, R"("msg":"하나")"), Calls{"ShowPersonalNotice"});
    enter(SceneId::Loading);
    EXPECT_EQ(receive(10021, R"("msg":"둘")"), Calls{});
    EXPECT_TRUE(darov.personal_notice);
    EXPECT_EQ(darov.personal_notice_msg, "둘");
    EXPECT_EQ(secondsUntil(darov.Personal_Notice_EndTime), 10);
}

TEST_F(LobbyReplies, AnnouncementsGoToTheTickerOrTheTable) {
    const std::string win =
        R"("win":true,"win_asset":700,"win_game":2,"win_nickname":"행운","jackpot":true,"jackpot_asset":55)";
    // A reference to the singleton, so the later checks see what the replies have stored in the
    // meantime.
    const JackpotInfomationData& latest = JackpotInfomationData::Instance();

    enter(SceneId::Loading);
    receive(5021, win);
    enter(SceneId::Table);
    // The win received while loading is not replayed here; both entries come from this reply. Game
    // 2 is turned into its display name for the table.
    EXPECT_EQ(receive(5021, win), (Calls{"showJackpotMoney", "showJackpotOther 700 [3장 다로브] 행운"}));
    EXPECT_EQ(receive(5021, R"("win":false,"jackpot":true,"jackpot_asset":66)"), Calls{"showJackpotMoney"});
    EXPECT_EQ(std::tie(room.isJackpot, room.jackpotMoney), std::tuple(true, 66));
    // Wins seen so far went to the table or to nobody, so the ticker's data is still empty.
    EXPECT_EQ(latest.nickname, "");

    enter(SceneId::Lobby);
    EXPECT_EQ(receive(5021, R"("win":false)"), Calls{});
    EXPECT_EQ(receive(5021, win), Calls{"ShowJackPot"});
    EXPECT_EQ(receive(333, R"("nickname":"광부","now_jewel":6)"), Calls{"ShowJewel"});
    // For the ticker the game stays the number 2, while the money and the jewel count are kept as
    // text.
    EXPECT_EQ(std::tie(latest.game_name, latest.nickname, latest.jackpot_money, latest.jewel_nickname, latest.jewel),
              std::tuple(2, "행운", "700", "광부", "6"));
}

}  // namespace
}  // namespace darov
