#include "app/application.h"
#include "app/driver.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/darov.h"
#include "core/state/user.h"
#include "standin/stand_in.h"
#include "standin/table/tables.h"
#include "support/test_environment.h"

namespace darov {
namespace {

using StandInWithClient = TestEnvironment;

// Starts from a scene other than the login one and sets by hand the id and the server address that
// RequestLogin needs. The address comes from Deployment, so the application must already be
// running. Returns once the main scene is up, which means the login reply was understood.
void logIn(Application& game, Driver& drive) {
    game.host().loadScene("FriendScene");
    drive.frame();
    User::Instance().id = "player";
    Darov::Instance().login_server_ip = Deployment::Instance().serverIp;
    Darov::Instance().Login_Server_Port = Deployment::Instance().serverPort;
    Network::Instance().RequestLogin();
    drive.untilScene("MainScene");
}

TEST_F(StandInWithClient, FillsInOnlyTheAddressesThatWereNotGiven) {
    {
        Application game({.host = {.dataDir = dataDir()}, .given = {"web-host"}});
        EXPECT_EQ(Deployment::Instance().serverPort, game.standIn()->addresses().serverPort);
        EXPECT_EQ(Deployment::Instance().photoBase, game.standIn()->addresses().photoBase);
        EXPECT_EQ(Deployment::Instance().webHost, Deployment{}.webHost);
    }
    Application game({.host = {.dataDir = dataDir()}, .given = {"server"}});
    EXPECT_EQ(game.standIn(), nullptr);
    EXPECT_EQ(Deployment::Instance().photoBase, Deployment{}.photoBase);
}

// The two sides share no message code, so this is where a misspelt key shows.
TEST_F(StandInWithClient, EachSideUnderstandsTheOther) {
    Application game({.host = {.dataDir = dataDir()}});
    Driver drive(game.host());
    standin::Account& account = game.standIn()->makeReturningPlayer();
    // Enough to pay for the purchases below. The luck settings take chance out of the card game
    // and the jewel upgrades.
    account.diamonds = 1000;
    game.standIn()->luck() = {.openedCards = std::pair(3, 8), .jewelUpgrades = true};

    logIn(game, drive);

    // The order matters, because the exchanges build on one account: 50,000 deposited and then
    // 20,000 withdrawn leave the balance of 30,000 checked at the end.
    const std::pair<std::string, int> exchanges[] = {
        {MakeCode::RequestETC(), 2001},
        {MakeCode::RequestSetGameForRoomList("twoCard"), 2011},
        {MakeCode::RequestSpinResult("500000"), 2031},
        {MakeCode::RequestTnkAsset("30000"), 101},
        {MakeCode::RequestMessage(), 7011},
        {MakeCode::RequestGetMessage(1), 7021},
        {MakeCode::RequestJackpotInfo(), 5011},
        {MakeCode::RequestMissionAndAchieve(), 8051},
        {MakeCode::RequestChangeNickname("새이름"), 4011},
        {MakeCode::RequestDeposit(50'000), 8011},
        {MakeCode::RequestWithdrawn(20'000), 8021},
        {MakeCode::SendPurchaseItem("n_card_10", "1", false), 9011},
        {MakeCode::SendGoSetting(), 10001},
        {MakeCode::SendPurchaseItem("profile_100", "2", false), 9011},
        {MakeCode::SendChangeVoice("woman2"), 9061},
        {MakeCode::SendPurchaseItem("vip", "3", false), 9011},
        {MakeCode::SendMaxPurchase("100000"), 9066},
        {MakeCode::SendPurchaseCash("com.zarvek.darov_dia55", false, "token"), 9011},
        {MakeCode::SendDayLostMoney("300000000000", "6"), 9111},
        {MakeCode::SendReviewOkay(), 9081},
        {MakeCode::RequestDDangMiniGame(), 201},
        {MakeCode::RequestDDangMiniGame_End(), 211},
        {MakeCode::RequestEnterJewelGame(), 301},
        {MakeCode::RequestLevelUpJewel("1"), 321},
        {MakeCode::RequestChangeJewel(), 311},
        {MakeCode::RequestRouletteResult(), 6011},
        {MakeCode::SendMySadari_betting(2, 50), 6021},
        {MakeCode::RequestSadariResult(), 6031},
        {MakeCode::RequestGetMessage_All(), 7031},
    };
    for (const auto& [request, reply] : exchanges) {
        send(request);
        // Waits on the last parsed code alone, so two neighbours with the same reply code would
        // let the second pass on the first one's answer. That is why the purchases answered by
        // 9011 are kept apart by other requests.
        drive.until([reply] { return ParseCode::Instance().code == reply; }, request);
    }

    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("reply")));
    const User& user = User::Instance();
    EXPECT_EQ(user.asset, account.money);
    EXPECT_EQ(user.balance, 30'000);
    EXPECT_EQ(user.cash, account.diamonds);
    EXPECT_EQ(user.coin, account.starChips);
    EXPECT_EQ(ParseCode::Instance().ItemList.size(), 3u);
    EXPECT_EQ(ParseCode::Instance().WeekTotalJackPot.size(), 10u);
}

TEST_F(StandInWithClient, TheClientReadsEveryMessageOfAHand) {
    Application game({.host = {.dataDir = dataDir()}});
    Driver drive(game.host());
    const standin::Account& account = game.standIn()->makeReturningPlayer();
    standin::Tables& tables = game.standIn()->tables();
    tables.script() = standin::TableScript::calm(2);
    // In the first deal seat 1 holds a 4 and a 9, which forces a re-game. The second is that
    // re-game, with the winning 2 and 7 for the player. Both are set before the player enters.
    tables.script().deals = {{{{5, 6, 7}, {104, 9, 108}, {1, 2, 105}}}, {{{2, 7}, {5, 6}, {102, 8}}}};
    tables.script().firstSeat = 1;
    tables.script().agreeToKick = true;
    logIn(game, drive);

    // An empty request sends nothing and only waits, for messages the table sends unasked.
    const auto exchange = [&](const std::string& request, int reply) {
        if (!request.empty()) send(request);
        drive.until([reply] { return ParseCode::Instance().code == reply; }, std::to_string(reply));
    };
    const auto bet = [&](standin::Bet choice) {
        // A bet is valid only on the player's turn, and seat 1 opens the first hand, so the client
        // must first have read that the turn has come.
        drive.until([] { return User::Instance().isBetting; }, "the player's turn");
        exchange(MakeCode::sendBetting(static_cast<int>(choice)), 3127);
    };
    exchange(MakeCode::RequestChannelGo("threeCard_1"), 3011);
    // Away from the table's scene, so that only the handlers take part.
    game.host().loadScene("FriendScene");
    ParseCode::Instance().isGameRoomMaking = false;
    exchange(MakeCode::RequestUserInfo(1), 3016);
    exchange(MakeCode::sendEmoticon(1), 3041);
    // The vote passes now, but seat 2 leaves only after the re-game, which is where the 3014 and
    // 3013 at the end come from.
    exchange(MakeCode::RequestKick(2), 3081);
    exchange(MakeCode::sendReady(), 3121);
    exchange(MakeCode::RequestRoomState(), 3051);
    bet(standin::Bet::Die);
    // The player folded, so this buys them back into the re-game, and the Call that follows is
    // theirs to make.
    exchange(MakeCode::sendRegameJoin(true), 3211);
    exchange(MakeCode::sendReady(), 3121);
    bet(standin::Bet::Call);
    exchange("", 3014);
    exchange("", 3013);

    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("reply")));
    EXPECT_EQ(User::Instance().asset, account.money);
    EXPECT_EQ(account.threeCard.wins, 3);
}

}  // namespace
}  // namespace darov
