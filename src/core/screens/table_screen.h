#pragma once

#include <cstdint>
#include <string>

namespace darov {

inline constexpr int kChatPhrases = 12;

/// The table. GameRoom and the seat records are up to date when a method is called, and every `seat` is a taken one.
class TableScreen {
public:
    // Seats
    virtual void userIn(int seat) = 0;
    /// Never the own seat. The record is still seated during the call, and gone after it.
    virtual void userOut(int seat) = 0;
    virtual void showUserInfo(int seat) = 0;

    // Snapshot
    /// Ends the repeated requests for one.
    virtual void snapshotArrived() = 0;
    /// The player is squeezing the next card open.
    virtual bool isHiddenTime() const = 0;
    /// Redraws everything.
    virtual void setScreen() = 0;

    // The hand
    /// The game of the hand that starts or is restored, which a re-game may change.
    virtual void setGameName(const std::string& gameName) = 0;
    virtual void gamestart() = 0;
    virtual void getCard() = 0;
    virtual void changeCardSelectMark(int seat) = 0;
    virtual void setOtherOpenCard() = 0;
    virtual void showBetting(int seat, std::int64_t betMoney) = 0;
    /// Starts the choice of the final pair after `delay`; both are seconds.
    virtual void showResultCardSelectAfter(float delay, float remainTime) = 0;
    virtual void showResult() = 0;
    virtual void showUserRegameJoin(int seat, bool join) = 0;

    // Chat and kick votes
    /// `chat` is from 1 to kChatPhrases.
    virtual void showChat(int seat, int chat) = 0;
    virtual void showKickAgreePopup(int seat) = 0;
    virtual void showKickReserveSprite(int seat) = 0;

    // Notices and jackpot
    virtual void showPopUp(const std::string& text, bool isForever) = 0;
    virtual void showJackpotMoney() = 0;
    virtual void showJackpotOther(std::int64_t money, const std::string& gameName, const std::string& nickName) = 0;

    // Leaving
    virtual void changeRoomFailed() = 0;
    /// The player has left. Ends by handing `asset` to ParseCode::roomOut2().
    virtual void roomOutSound(std::int64_t asset) = 0;

protected:
    ~TableScreen() = default;
};

}  // namespace darov
