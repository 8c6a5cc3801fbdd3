#include "support/touch_lock_test.h"

namespace darov {
namespace {

TEST_P(TouchLockTest, ASecondTapBeforeTheReplyAsksNothingMore) {
    goThere();
    expectOneRequest();
}

// Used by the Withdrawal row alone; the Deposit row leaves its seed out.
const auto aFullVault = [](standin::StandIn& server) { server.account().vault = 100'000'000; };
const auto diamonds = [](standin::StandIn& server) { server.account().diamonds = 5'000; };
/// Nothing greets a player who has bought before.
const auto aBuyer = [](standin::StandIn& server) {
    server.account().diamonds = 5'000;
    server.account().hasPurchased = true;
};

// Steps are listed in the order they are walked. One starting with `=` follows an input's step and
// holds the text for it, as `=40000` after `purchaseLimitInput`. The numbers are request codes, so
// they must match what MakeCode writes: 8010 is RequestDeposit. GoogleTest accepts only unique
// names without spaces from guardedName.
INSTANTIATE_TEST_SUITE_P(
    Account, TouchLockTest,
    testing::Values(Guarded{"Deposit", SceneId::MyRoom, {"SelectBalance", "Touch_Deposit_Max"}, "Click_Okay_Btn", 8010},
                    Guarded{"Withdrawal",
                            SceneId::MyRoom,
                            {"SelectBalance", "Click_Withdraw", "Touch_Withdaw_Max"},
                            "Click_Okay_Btn",
                            8020,
                            aFullVault},
                    Guarded{"Nickname",
                            SceneId::MyRoom,
                            {"ShowNickNamePopUp", "nickname_Input", "=철수구십구", "SendNickName"},
                            "SendToServerChangeNickname",
                            4010,
                            diamonds},
                    Guarded{"CardBack", SceneId::Shop, {"Select_Item", "Card_8"}, "ClickOkay_Btn", 9010, aBuyer},
                    Guarded{"LossLimit",
                            SceneId::Settings,
                            {"Select_Limit", "showDayLostMoney_PopUp", "1100", "12_Time"},
                            "Okay_DayLostMoney_PopUp",
                            9110},
                    Guarded{
                        "PurchaseLimit",
                        SceneId::Settings,
                        {"SelectMax_Purchase_GameInfo", "showSettingPurchaseMax_PopUp", "purchaseLimitInput", "=40000"},
                        "okayBtn_PurchaseMax",
                        9065},
                    Guarded{"SelfExclusion",
                            SceneId::Settings,
                            {"Select_Limit", "showSelfLimit_PopUp", "selfLimitInput", "=7일 이용 제한에 동의합니다.",
                             "OkaySelfLimit_PopUp"},
                            "OkaySelfLimit_Confirm_PopUp",
                            9120}),
    guardedName);

}  // namespace
}  // namespace darov
