/*
 * Checks which screen a reply code reaches and what happens to replies that cannot be read. The
 * dispatcher picks the handler by code, and the handler speaks only to the scene it is meant for.
 * Failures are observed through the log, since a failed reply neither throws out of
 * `PacketHandler` nor reaches a screen here.
 */
#include "core/replies/replies_fixture.h"

namespace darov {
namespace {

using Routing = RepliesTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Routing, RepliesWithoutMembersReachTheirScreenAndNoOther) {
    using enum SceneId;
    // Codes are listed with the scene that reacts to them; 3012 appears twice because both Lobby
    // and RoomList do. The pop-up numbers follow no order of the codes: 3422 gives 1, but 3412
    // gives 4.
    const struct {
        SceneId scene;
        int code;
        Calls expected;
    } routes[] = {
        {Loading, 1001, {"stopWaiting"}},
        {Loading, 1002, {"stopWaiting", "ShowWarningPopUp 11"}},
        {Loading, 1003, {"stopWaiting", "LackNickname"}},
        {Loading, 1004, {"stopWaiting", "ShowWarningPopUp 8"}},
        {Loading, 1005, {"stopWaiting", "ShowWarningPopUp 10"}},
        {Loading, 1007, {"stopWaiting", "showAdultPopUp"}},
        {Loading, 1009, {"stopWaiting", "LackNickname"}},
        {Loading, 1012, {"stopWaiting", "ShowWarningPopUp 10"}},
        {Loading, 1013, {"stopWaiting", "ShowWarningPopUp 8"}},
        {Loading, 1014, {"stopWaiting", "LackNickname"}},
        {Loading, 1017, {"stopWaiting", "ShowWarningPopUp 3"}},
        {Lobby, 3012, {"TouchPossible"}},
        {Lobby, 5012, {"TouchPossible"}},
        {Lobby, 8052, {"TouchPossible"}},
        {Table, 3032, {"changeRoomFailed"}},
        {Table, 3125, {"showResultCardSelectAfter 1 10"}},
        {RoomList, 3012, {"TouchPossible"}},
        {RoomList, 3412, {"setPopUpText 4"}},
        {RoomList, 3422, {"setPopUpText 1"}},
        {RoomList, 3423, {"setPopUpText 2"}},
        {RoomList, 3424, {"setPopUpText 3"}},
        {RoomList, 3425, {"setPopUpText 6"}},
        {MyRoom, 4012, {"FailNicknameChange2"}},
        {MyRoom, 4013, {"FailNicknameChange"}},
        {MyRoom, 4021, {"SuccessProfileChange"}},
        {MyRoom, 8012, {"changeCanout"}},
        {MyRoom, 8022, {"changeCanout"}},
        {Shop, 101, {"SuccessTnkPoint"}},
        {Shop, 102, {"FailTnkPoint"}},
        {Shop, 9012, {"Fail_9012"}},
        {Shop, 9013, {"Fail_9013"}},
        {Shop, 9014, {"Fail_9014"}},
        {Shop, 9015, {"Fail_9015"}},
        {Settings, 9067, {"FailMaxPurchase"}},
        {Settings, 9112, {"Fail_DayLostMoney"}},
        {Settings, 9121, {"Success_SelfLimit"}},
        {MiniGameHub, 302, {"FailGoJewelCatching"}},
        {MiniGameHub, 6032, {"FailGoJewelCatching"}},
        {CardOpen, 202, {"DDangMiniGameFail"}},
        {CardOpen, 203, {"NotEnoughStarChip"}},
        {CardOpen, 211, {"ReceviceSelect2Card"}},
        {CardOpen, 212, {"ReceviceSelect2Card_regame"}},
        {JewelMining, 323, {"FailJewel_NotEnoughChip"}},
        {JewelMining, 324, {"Jewel_NotTime"}},
        {Roulette, 6012, {"FailRouletteResult"}},
        {GwangSelect, 6023, {"AlreadyBetting"}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.code);
        enter(route.scene);
        EXPECT_EQ(receive(route.code), route.expected);
        // Jackpot has a fake screen too, but none of these codes is meant for it, so the same
        // reply must pass without a call.
        enter(Jackpot);
        EXPECT_EQ(receive(route.code), Calls{});
    }
    EXPECT_EQ(receive(9999), Calls{});
    // Covers the whole loop and the unknown code 9999: a reply that finds no matching screen or
    // handler is not logged as a failure.
    EXPECT_THAT(logText(), Not(HasSubstr("reply")));
}

TEST_F(Routing, AnUnreadableReplyIsLoggedWithoutItsContentAndTheNextIsHandled) {
    enter(SceneId::RoomList);
    // Fails at a different stage each time: JSON cut off in the middle, a code that is no number,
    // no code at all, and then two valid codes with a member of the wrong type.
    const Calls unreadable = {
        R"({"code":2021,"rooms":[{"password":"secret)",
        R"({"code":"secret"})",
        R"({"password":"secret"})",
        R"({"code":2021,"rooms":"secret"})",
        R"({"code":3019,"time":"secret"})",
    };
    for (const std::string& text : unreadable) {
        // The log is compared around each reply, so one entry cannot vouch for the others.
        const std::string before = logText();
        dispatcher.PacketHandler(text);
        EXPECT_NE(logText(), before) << text;
    }
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));

    dispatcher.PacketHandler(R"({"code":3422})");
    // `calls` is not cleared in this test, so the single entry also shows that the unreadable
    // replies told the screen nothing.
    EXPECT_EQ(calls, Calls{"setPopUpText 1"});
}

TEST_F(Routing, AHandlerStopsAtTheValueThatFailsAndKeepsWhatCameBefore) {
    enter(SceneId::MyRoom);
    EXPECT_EQ(receive(8011, R"("asset":7,"balance":"lots")"), Calls{});
    // Nothing is rolled back: `asset` was stored before `balance` failed. A handler's reading
    // order therefore decides what survives a bad reply.
    EXPECT_EQ(user.asset, 7);
    EXPECT_THAT(logText(), HasSubstr("balance"));
}

}  // namespace
}  // namespace darov
