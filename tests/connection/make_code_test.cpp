/*
 * Pins down the exact bytes of the requests the client sends. MakeCode builds a request as JSON
 * text, the network writes it out, and the peer's record is compared with the expected line. Some
 * members come from the User and Darov singletons and not from arguments, so those must be set
 * before the request is built. The later tests cover escaping, blanks and a request that depends
 * on the scene.
 */
#include "core/net/make_code.h"

#include <limits>

#include "connection/connection_test.h"
#include "core/state/darov.h"
#include "core/state/user.h"

namespace darov {
namespace {

class Requests : public ConnectionTest {
protected:
    using Table = std::vector<std::pair<std::string, std::string>>;

    // The Table scene matters: the room jackpot request, 5020, is not sent from the Lobby. The id
    // and device set here turn up in the sign-up and login lines.
    Requests() {
        connectIn(SceneId::Table);
        User::Instance().id = "g123";
        User::Instance().device = "d-9";
    }

    // Clearing the peer before each row means the comparison sees one request, and any extra byte
    // fails it. `space` is handed on to SendJson: when false, blanks are taken out of the request,
    // and when true they stay.
    void expectOnWire(const Table& table, bool space = false) {
        for (const auto& [request, line] : table) {
            peer.clear();
            Network::Instance().SendJson(request, space);
            drive.frame();
            EXPECT_EQ(peer.bytes(), line + "\r\n");
        }
    }
};

TEST_F(Requests, WithoutMembersAreJustTheirCode) {
    using M = MakeCode;
    // Codes travel as strings, so 200 is sent as `{"code":"200"}`. A bet's code is 3201 plus its
    // argument: 0 gives 3201 and 6 gives 3207.
    const std::pair<std::string, int> codes[] = {
        {M::sendCode_Zero(), 0},
        {M::sendZero(), 0},
        {M::RequestDDangMiniGame(), 200},
        {M::RequestDDangMiniGame_End(), 210},
        {M::RequestEnterJewelGame(), 300},
        {M::RequestChangeJewel(), 310},
        {M::RequestLogOut(), 1020},
        {M::RequestETC(), 2000},
        {M::RequestRoomList(), 2020},
        {M::sendRoomOut(), 3020},
        {M::sendRoomChange(), 3030},
        {M::RequestRoomState(), 3050},
        {M::RequestStopJson(), 3060},
        {M::RequestStartJson(), 3061},
        {M::sendReady(), 3110},
        {M::sendBetting(0), 3201},
        {M::sendBetting(6), 3207},
        {M::RequestJackpotInfo(), 5010},
        {M::RequestGameRoomJackpotInfo(), 5020},
        {M::RequestRouletteResult(), 6010},
        {M::RequestSadariResult(), 6030},
        {M::RequestMessage(), 7010},
        {M::RequestGetMessage_All(), 7030},
        {M::RequestMissionAndAchieve(), 8050},
        {M::SendReviewOkay(), 9080},
        {M::SendGoSetting(), 10000},
    };
    for (const auto& [request, code] : codes) expectOnWire({{request, R"({"code":")" + std::to_string(code) + "\"}"}});
}

// Lines are compared as text, so the order of the members counts as well as their values. Numbers
// go out as quoted digits and booleans as `True` or `False`.
TEST_F(Requests, CarryTheirMembersInOrder) {
    using M = MakeCode;
    // Arguments need not follow the order on the wire: GoGameListTouch takes the channel last and
    // writes it first. The withdrawal of 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // so a detour through floating point would change its last digit. SendPurchaseCash puts its
    // last argument in `purchaseToken`, SendPurchaseCash_IOS in `Payload`.
    expectOnWire({
        {M::RequestSignUp("타짜", ""),
         R"({"code":"10","id":"g123","nickname":"타짜","email":"","ver":"301","market":"google"})"},
        {M::RequestLogin(),
         R"({"code":"20","id":"g123","ver":"301","adult":"False","market":"google","device":"d-9"})"},
        {M::RequestTnkAsset("70000"), R"({"code":"100","asset":"70000"})"},
        {M::RequestLevelUpJewel("2"), R"({"code":"320","method":"2"})"},
        {M::RequestSetGameForRoomList("twoCard"), R"({"code":"2010","game":"twoCard"})"},
        {M::RequestSpinResult("250000"), R"({"code":"2030","result":"250000"})"},
        {M::RequestChannelGo("threeCard_2"), R"({"code":"3010","channel":"threeCard_2"})"},
        {M::RequestUserInfo(4), R"({"code":"3015","seat":"4"})"},
        {M::sendEmoticon(12), R"({"code":"3040","num":"12"})"},
        {M::RequestKick(3), R"({"code":"3070","seat":"3"})"},
        {M::RequestKickAgree(true), R"({"code":"3080","vote":"True"})"},
        {M::SendOpenCard(108), R"({"code":"3122","card":"108"})"},
        {M::SendResultCard(3, 8), R"({"code":"3126","card1":"3","card2":"8"})"},
        {M::sendRegameJoin(false), R"({"code":"3210","join":"False"})"},
        {M::GoGameListTouch("12", "h", "twoCard_6"),
         R"({"code":"3420","channel":"twoCard_6","password":"12","hash":"h"})"},
        {M::RequestChangeNickname("고니"), R"({"code":"4010","nickname":"고니"})"},
        {M::RequestChangeProfile_Cash(100), R"({"code":"4030","profile":"100"})"},
        {M::RequestChangeCardBack(-1), R"({"code":"4040","card_back":"-1"})"},
        {M::SendMySadari_betting(2, 5'000'000'000), R"({"code":"6020","point":"2","star_chip":"5000000000"})"},
        {M::RequestGetMessage(7), R"({"code":"7020","i":"7"})"},
        {M::RequestDeposit(std::numeric_limits<std::int64_t>::max()),
         R"({"code":"8010","asset":"9223372036854775807"})"},
        {M::RequestWithdrawn(9'007'199'254'740'993), R"({"code":"8020","asset":"9007199254740993"})"},
        {M::SendPurchaseCash("p", false, "t"),
         R"({"code":"9010","pid":"p","item":"0","purchaseToken":"t","Payload":"","event":"False"})"},
        {M::SendPurchaseCash_IOS("p", true, "r"),
         R"({"code":"9010","pid":"p","item":"5","purchaseToken":"","Payload":"r","event":"True"})"},
        {M::SendPurchaseItem("p", "2", true), R"({"code":"9010","pid":"p","item":"2","event":"True"})"},
        {M::SendChangeVoice("v"), R"({"code":"9060","voice":"v"})"},
        {M::SendMaxPurchase("300000"), R"({"code":"9065","max_purchase":"300000"})"},
        {M::SendDayLostMoney("5", "6"), R"({"code":"9110","limit_money":"5","limit_time":"6"})"},
        {M::SendSelfLimit(30), R"({"code":"9120","day":"30"})"},
    });
}

TEST_F(Requests, FollowTheStoreTheProductAndTheAdultCheck) {
    // Away from Google the market becomes `onestore` and the same purchase of `p` changes from
    // item 0 to item 4. The two longer product names below give item 6, where `p` gave 5.
    Darov::Instance().IsGoogle = false;
    User::Instance().Adult_Pass = true;
    send(MakeCode::RequestLogin());
    send(MakeCode::SendPurchaseCash("p", false, "t"));
    send(MakeCode::SendPurchaseCash_IOS("com.zarvek.darov_new_vip_i", false, "r"));
    send(MakeCode::SendPurchaseCash_IOS("com.zarvek.darov_new_rvip_i", false, "r"));
    // One frame delivers all four requests, and the peer lists them in the order they were sent.
    drive.frame();

    using testing::HasSubstr;
    EXPECT_THAT(peer.requests(),
                testing::ElementsAre(HasSubstr(R"("adult":"True","market":"onestore")"), HasSubstr(R"("item":"4")"),
                                     HasSubstr(R"("item":"6")"), HasSubstr(R"("item":"6")")));
}

TEST_F(Requests, EscapeTheirValuesAndLoseTheirBlanks) {
    // The blank in the first value disappears, while tabs and newlines are escaped and so stay.
    // The fourth value gives its length because a null would end the string early. Past U+FFFF a
    // character is written as two surrogates: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
    // give d83d and lower ten de00. A byte that is not UTF-8 becomes U+FFFD, unescaped.
    const Table values = {
        {"a \"b\\", R"(a\"b\\)"},
        {"\b\t\n\f\r", R"(\b\t\n\f\r)"},
        {"ㅋ★€/_\u00a0\u2028\u0085\v", "ㅋ★€/_\u00a0\u2028\u0085\v"},
        {std::string("\0\x7f", 2), "\\u0000\\u007f"},
        {"\u200b\u0301²Ⅳ\ue000", "\\u200b\\u0301\\u00b2\\u2163\\ue000"},
        {"😀", "\\ud83d\\ude00"},
        {"\xff", "\ufffd"},
    };
    for (const auto& [value, written] : values) {
        expectOnWire({{MakeCode::RequestChangeNickname(value), R"({"code":"4010","nickname":")" + written + "\"}"}});
    }
}

TEST_F(Requests, ARoomNameKeepsItsBlanks) {
    // The request has no argument for the channel; its `channel` member comes from here.
    Darov::Instance().currentChannelName = "twoCard_6";
    // Sent with `space` true, which keeps the blank inside the name but also the tabs and blanks
    // of the layout. The newline in the name is escaped either way.
    expectOnWire(
        {{MakeCode::RequestMakeGameRoom("한 판\n", "", "gold"),
          "{\t\"code\": \"3410\",\t\"channel\": \"twoCard_6\",\t\"roomname\": \"한 판\\n\",\t\"password\": \"\","
          "\t\"type\": \"gold\"}"}},
        true);
}

TEST_F(Requests, TheTablesJackpotIsNotAskedForElsewhere) {
    enter(SceneId::Lobby);
    send(MakeCode::RequestGameRoomJackpotInfo());
    drive.frame();
    // No bytes at all: the request is dropped, not sent in another form.
    EXPECT_EQ(peer.bytes(), "");
}

}  // namespace
}  // namespace darov
