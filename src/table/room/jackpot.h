#pragma once

#include "table/table_feature.h"
#include "table/view/show_views.h"

namespace darov::table {

/// The table's jackpot, and the celebration of the hand that can win it.
class Jackpot : public TableFeature {
public:
    explicit Jackpot(Table& owner);

    /// Counts up to the amount, and announces a jackpot that has just opened.
    void showJackpotMoney();
    /// The counter, lit or not.
    void showLook(bool open) const;
    void showJackpot(std::int64_t wonMoney) { run(showWin(wonMoney)); }
    void showJackpotOther(std::int64_t money, const std::string& gameName, const std::string& nickName);
    void show38Ani() { run(celebrate(bright38_, "sound_38", 0.2f)); }

private:
    Sequence setJackpotMoney(std::int64_t target);
    Sequence showJackpotStart();
    Sequence showWin(std::int64_t wonMoney);
    Sequence celebrate(CelebrationView show, std::string sound, float soundDelay);
    void dimIfClosed() const;

    JackpotView view_;
    CelebrationView bright38_;
    /// This opening has been announced.
    bool isShowJackpot_ = false;
};

}  // namespace darov::table
