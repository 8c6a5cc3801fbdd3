#pragma once

#include <memory>

#include "core/screens/notice_screen.h"
#include "core/screens/table_screen.h"
#include "platform/host/behaviour.h"

namespace darov {

namespace table {
struct Table;
}

/// The table scene. It opens the table and hands each reply to the feature that shows it; table.h lists them.
class GameManager : public Scene, public TableScreen, public NoticeScreen {
public:
    GameManager();
    ~GameManager() override;

    table::Table& features() { return *table_; }

    void userIn(int seat) override;
    void userOut(int seat) override;
    void showUserInfo(int seat) override;

    void snapshotArrived() override;
    bool isHiddenTime() const override;
    void setScreen() override;

    void setGameName(const std::string& gameName) override;
    void gamestart() override;
    void getCard() override;
    void changeCardSelectMark(int seat) override;
    void setOtherOpenCard() override;
    void showBetting(int seat, std::int64_t betMoney) override;
    void showResultCardSelectAfter(float delay, float remainTime) override;
    void showResult() override;
    void showUserRegameJoin(int seat, bool join) override;

    void showChat(int seat, int chat) override;
    void showKickAgreePopup(int seat) override;
    void showKickReserveSprite(int seat) override;

    void showPopUp(const std::string& text, bool isForever) override;
    void showJackpotMoney() override;
    void showJackpotOther(std::int64_t money, const std::string& gameName, const std::string& nickName) override;

    void changeRoomFailed() override;
    void roomOutSound(std::int64_t asset) override;

    void ShowServer_Out_Panel() override;
    void ShowPersonalNotice() override;
    void ShowNetWorkClosePopUp() override;

private:
    void start() override;
    void onPause() override;
    void onResume() override;
    bool onBack() override;

    Sequence roomMake();
    Sequence sendZero();
    Sequence requestRoomState();

    std::unique_ptr<table::Table> table_;
};

}  // namespace darov
