/*
 * Gives connection tests a table screen whose calls Google Mock can expect and check. A test
 * builds one, hands its address to AllObject's GM and sets its expectations before it drives the
 * network code; unmet ones fail the test when the mock is destroyed. A call without an expectation
 * still goes through, with a warning.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/screens/table_screen.h"
#include "platform/host/weak.h"

namespace darov {

// Being final, it cannot be wrapped in NiceMock or StrictMock, since both derive from the class
// they wrap.
class MockTable final : public TableScreen, public Tracked {
public:
    MOCK_METHOD(void, userIn, (int), (override));
    MOCK_METHOD(void, userOut, (int), (override));
    MOCK_METHOD(void, showUserInfo, (int), (override));
    MOCK_METHOD(void, snapshotArrived, (), (override));
    // Without an expectation or an ON_CALL, gmock answers false here.
    MOCK_METHOD(bool, isHiddenTime, (), (const, override));
    MOCK_METHOD(void, setScreen, (), (override));
    MOCK_METHOD(void, setGameName, (const std::string&), (override));
    MOCK_METHOD(void, gamestart, (), (override));
    MOCK_METHOD(void, getCard, (), (override));
    MOCK_METHOD(void, changeCardSelectMark, (int), (override));
    MOCK_METHOD(void, setOtherOpenCard, (), (override));
    MOCK_METHOD(void, showBetting, (int, std::int64_t), (override));
    MOCK_METHOD(void, showResultCardSelectAfter, (float, float), (override));
    MOCK_METHOD(void, showResult, (), (override));
    MOCK_METHOD(void, showUserRegameJoin, (int, bool), (override));
    MOCK_METHOD(void, showChat, (int, int), (override));
    MOCK_METHOD(void, showKickAgreePopup, (int), (override));
    MOCK_METHOD(void, showKickReserveSprite, (int), (override));
    MOCK_METHOD(void, showPopUp, (const std::string&, bool), (override));
    MOCK_METHOD(void, showJackpotMoney, (), (override));
    MOCK_METHOD(void, showJackpotOther, (std::int64_t, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, changeRoomFailed, (), (override));
    MOCK_METHOD(void, roomOutSound, (std::int64_t), (override));
};

}  // namespace darov
