#pragma once

#include "core/screens/lobby_screen.h"
#include "lobby/lobby_shell.h"
#include "lobby/lobby_view.h"

namespace darov {

/// The choice of game and channel, with every reason why the player may not enter one.
class ChannelChoice : public Behaviour, public LobbyChannelsScreen {
public:
    ChannelChoice(LobbyShell& shell, ChannelsView view);

    /// Shows the game that was chosen last.
    void GameInit();
    void CheckChannelInto();
    /// Explains the 24-hour block, or lifts it when it has run out.
    void FailChannelIn60();

    void showChannelCount() override;
    void FailChannelIn_Self() override;

private:
    void selectGame(int cards);
    void showGame(int cards);
    const char* gameName() const;
    Sequence SendChannelCount();

    void RequestChannelGo(int channel);
    void enter(int channel);
    void showWarningGoGame(const std::string& money_text);
    void closeWarningGoGame();
    void goShopToMoney();

    void ShowOneButtonPopUPWithTime(DateTime end, std::string text);
    void CloseOneButtonPopUPWithTime();
    Sequence SetTimeRemainToLogin(std::int64_t remainTime);
    void liftBlock();

    LobbyShell& shell_;
    ChannelsView view_;
    Ref<MessagePopUp> moneyWarning_;
    Ref<MessagePopUp> blockPopUp_;
    int current_game = 2;
};

}  // namespace darov
