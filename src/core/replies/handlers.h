/*
 * Declares one function per server reply, grouped by the source file that defines it, and the two
 * tell helpers with which they reach screens. The handlers share one signature, so a single table
 * can hold them all. Screens come and go with scenes while replies keep arriving, which is why
 * handlers go through weak references and the shared state carries the data.
 */
#pragma once

#include "core/replies/parse_code.h"
#include "core/replies/reply.h"

/// The handlers that the routing table in parse_code.cpp names. Each writes the shared state and then tells its screen,
/// if that exists. A ReplyError ends a handler where it is.
namespace darov::replies {

/// Calls a screen's method unless the screen is gone.
template <class Screen, class Method, class... Args>
void tell(const Weak<Screen>& screen, Method method, const Args&... args) {
    // The pointer is fetched once, and a null one makes the call do nothing. A result of the
    // method is discarded, so a caller cannot learn whether the screen was there.
    if (Screen* target = screen.get()) (target->*method)(args...);
}

/// The same for a field of the registry.
template <class Screen, class Method, class... Args>
void tell(Weak<Screen> ParseCode::* field, Method method, const Args&... args) {
    // The field is looked up at the moment of the call, so the screen registered now is used. For
    // example, &ParseCode::purchase reads purchase from the instance and passes it to the overload
    // above.
    tell(ParseCode::Instance().*field, method, args...);
}

// login_replies.cpp
void LoginSuccess(const Reply& reply);
void LoginFail(const Reply& reply);
void SignUpFail(const Reply& reply);
void NicknameOverlap(const Reply& reply);
void LackNickname(const Reply& reply);
void BlackUser(const Reply& reply);
void AdultCheck(const Reply& reply);
void LogOutAndAdultCheck(const Reply& reply);
void ForceUpdate(const Reply& reply);
void ForceUpdate_New(const Reply& reply);
void Maintenance(const Reply& reply);

// lobby_replies.cpp
void GetETC(const Reply& reply);
void SuccessChannelCount(const Reply& reply);
// Does nothing unless the room list is open.
void SuccessRoomList(const Reply& reply);
void SuccessSpinResult(const Reply& reply);
void FailChannelIn(const Reply& reply);
void FailChannelIn_Self(const Reply& reply);
void SuccessJackpotInfo(const Reply& reply);

// mailbox_replies.cpp
void SuccessMailBox(const Reply& reply);
void SuccessMailBoxRefresh(const Reply& reply);
void SuccessMailBoxAllGet(const Reply& reply);

// table_replies.cpp
void SuccessChannelIn(const Reply& reply);
void showRoomStateInPlaying(const Reply& reply);
void userIn(const Reply& reply);
void userOut(const Reply& reply);
void showUserInfo(const Reply& reply);
void roomOut(const Reply& reply);
void roomChangeFailure(const Reply& reply);
void showEmoticon(const Reply& reply);
void showKickPopup(const Reply& reply);
void kickResult(const Reply& reply);

// hand_replies.cpp
void gameStart(const Reply& reply);
void userCardSelect(const Reply& reply);
// Ends the open card pick that gameStart begins in a three-card hand.
void setOpenCard(const Reply& reply);
void betting(const Reply& reply);
void secondCard(const Reply& reply);
void showResultCardSelect(const Reply& reply);
void result(const Reply& reply);
void regameJoin(const Reply& reply);

// account_replies.cpp
void SuccessMission(const Reply& reply);
void SuccessChangeNickname(const Reply& reply);
void SuccessDeposit(const Reply& reply);
void SuccessWithdaw(const Reply& reply);
void SuccessPurchase(const Reply& reply);
// Loads a scene instead of telling a screen, as SuccessMission does away from the table.
void SuccessGoSetting(const Reply& reply);
void SuccessChangeVoice(const Reply& reply);
void SuccessMaxPurchase(const Reply& reply);
void SuccessDayLossMoney(const Reply& reply);
void SuccessReview(const Reply& reply);

// mini_game_replies.cpp
void DDangMiniGameSuccess(const Reply& reply);
void SuccessJewelEnter(const Reply& reply);
void SuccessJewelChange(const Reply& reply);
void SuccessJewelLevelUp(const Reply& reply);
void FailJewelLevelUp(const Reply& reply);
void SuccessRouletteResult(const Reply& reply);
void SuccessSadariBetting(const Reply& reply);
void SuccessSadariResult(const Reply& reply);

// notice_replies.cpp
void ServerOutOhMyGod(const Reply& reply);
void ShowPersonal_Notice(const Reply& reply);
void showJackPotInfomation(const Reply& reply);
void ShowGoodJewelToAllUser(const Reply& reply);

}  // namespace darov::replies
