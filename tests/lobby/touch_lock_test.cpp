/*
 * Runs one double-tap check over the lobby's buttons: a second tap before the reply must not send
 * a second request. Each row gives a name, the scene, the taps that lead to the button, the button
 * itself and the request code it sends, with a server setup where the default account will not do.
 * goThere runs before expectOneRequest, because the button has to be on screen first.
 */
#include "support/touch_lock_test.h"

namespace darov {
namespace {

TEST_P(TouchLockTest, ASecondTapBeforeTheReplyAsksNothingMore) {
    goThere();
    expectOneRequest();
}

// Emptying the mailbox leaves the ticket as its sole mail, so ClickItem lands on it. A ticket
// sends 7020 from that tap, while the gift in the OneMail row needs a further button.
const auto onlyALotteryTicket = [](standin::StandIn& server) {
    standin::Account& account = server.account();
    account.mailbox.clear();
    standin::post(account, standin::Reward::Lottery, 1'000'000, "복권");
};
const auto twoMails = [](standin::StandIn& server) {
    standin::Account& account = server.account();
    account.mailbox.clear();
    standin::post(account, standin::Reward::Money, 1'000'000, "선물");
    standin::post(account, standin::Reward::Diamonds, 10, "선물");
};

/// The lobby greets a player who is short of money and has some in the vault.
const auto savingsOnly = [](standin::StandIn& server) {
    server.account().money = 10'000;
    server.account().vault = 1'000'000;
};

// Several buttons share code 8050, so the row name is what tells their failures apart.
INSTANTIATE_TEST_SUITE_P(
    Lobby, TouchLockTest,
    testing::Values(Guarded{"OwnRoom", SceneId::Lobby, {}, "GoMyRoomScene", 8050},
                    Guarded{"Vault", SceneId::Lobby, {}, "TouchBalance", 8050},
                    Guarded{"Missions", SceneId::Lobby, {}, "TouchToDayMission", 8050},
                    Guarded{"Jackpot", SceneId::Lobby, {}, "GoJackpotScene", 5010},
                    Guarded{"Settings", SceneId::Lobby, {}, "GoSettingScene", 10000},
                    Guarded{"Channel", SceneId::Lobby, {}, "channel_4", 3010},
                    Guarded{"Mailbox", SceneId::Lobby, {}, "ClickMessage", 7010},
                    Guarded{"LotteryTicket", SceneId::Lobby, {"ClickMessage"}, "ClickItem", 7020, onlyALotteryTicket},
                    Guarded{
                        "OneMail", SceneId::Lobby, {"ClickMessage", "ClickItem"}, "SendGetItemJustOne", 7020, twoMails},
                    Guarded{"AllMails",
                            SceneId::Lobby,
                            {"ClickMessage", "RequestGetMessage_All"},
                            "OkayMessageAllGetTwoButtonPopUp",
                            7030,
                            twoMails},
                    Guarded{"SavingsGreeting", SceneId::Lobby, {}, "OkayExistBalancePopUp", 8050, savingsOnly}),
    guardedName);

}  // namespace
}  // namespace darov
