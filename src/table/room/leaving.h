#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Staying for another hand, leaving, changing tables, and getting back to a server that was lost.
class Leaving : public TableFeature {
public:
    explicit Leaving(Table& owner);

    void start();

    /// Asks for the next hand, or leaves when the player can no longer play.
    void sendReady();
    void sendReadyAfter(float seconds);
    bool readyPending() const;

    /// Asks to leave, once a table: only a refused change of tables takes that back.
    void leave();
    /// If the player has reserved it or was voted out.
    void leaveIfDue();
    void leaveAfterRecharge();
    /// `timeOuts` is how many turns in a row the player has let run out.
    void afterFold(int timeOuts) { run(leaveAfterFold(timeOuts)); }
    void roomOutSound(std::int64_t asset);

    void changeRoomFailed();
    void reconnect() { restart("reconnect", ShowNetWorkClosePopUp_Co()); }

    /// False while the player has a hand to finish: the exit button then only reserves.
    bool isCanExit = true;

private:
    void exitButton();
    void reserveExit(bool reserved);
    Sequence leaveAfterFold(int timeOuts);
    void changeRoomButton();
    void setRoomChangeButton(bool touchable);
    Sequence ShowNetWorkClosePopUp_Co();

    bool isSendExit_ = false;
    bool isExitReserve_ = false;
    bool isRoomChangeButtonTouchable_ = false;
    /// A change of tables has been asked for and not refused.
    bool isChangeAsked_ = false;
    /// A ready request came due while a leave request was under way.
    bool isReadyOwed_ = false;
    bool gaveUpOnServer_ = false;
};

}  // namespace darov::table
