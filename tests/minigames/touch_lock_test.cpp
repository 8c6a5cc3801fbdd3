#include "support/touch_lock_test.h"

namespace darov {
namespace {

TEST_P(TouchLockTest, ASecondTapBeforeTheReplyAsksNothingMore) {
    goThere();
    expectOneRequest();
}

// ClickStartBtn is tried under both ticket counts, and both cases carry the same 6010.
const auto noTickets = [](standin::StandIn& server) { server.account().rouletteTickets = 0; };
const auto aTicket = [](standin::StandIn& server) { server.account().rouletteTickets = 1; };
const auto aJewel = [](standin::StandIn& server) { server.account().jewel = 2; };

// guardedName makes the suffix of each test's name; GoogleTest needs these to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    MiniGames, TouchLockTest,
    testing::Values(Guarded{"GwangSelectEntry", SceneId::MiniGameHub, {}, "GoCardSelectGame", 6030},
                    Guarded{"JewelMiningEntry", SceneId::MiniGameHub, {}, "GoJewelCatchGame", 300},
                    Guarded{"RouletteForStarChips", SceneId::Roulette, {}, "ClickStartBtn", 6010, noTickets},
                    Guarded{"RouletteForATicket", SceneId::Roulette, {}, "ClickStartBtn", 6010, aTicket},
                    Guarded{"CardOpenRound", SceneId::CardOpen, {}, "TouchStartBtn", 200},
                    Guarded{"JewelExchange",
                            SceneId::JewelMining,
                            {"TouchJewelAlarm_OFF", "RequestJewelChange"},
                            "OkayTwoButtonPopUp",
                            310,
                            aJewel},
                    Guarded{"JewelEnchant",
                            SceneId::JewelMining,
                            {"TouchJewelAlarm_OFF", "RequestJewelLevelUp", "Touch_Normal_Enchant_Btn"},
                            "Okay_Enchant_Btn",
                            320,
                            aJewel},
                    Guarded{"GwangSelectBet",
                            SceneId::GwangSelect,
                            {"Select_8_Gwang", "Select_betting_50", "TouchBetting_Btn"},
                            "Confirm_OK_btn",
                            6020}),
    guardedName);

}  // namespace
}  // namespace darov
