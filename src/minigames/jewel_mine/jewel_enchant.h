#pragma once

#include "core/sound/sound.h"
#include "minigames/jewel_mine/enchant_view.h"
#include "minigames/jewel_mine/jewels.h"
#include "platform/host/behaviour.h"

namespace darov {

/// Enchanting a jewel: the choice of method, the request, and the overlay that plays out the answer.
class JewelEnchant : public Behaviour {
public:
    enum class Outcome { Success, Kept, Broken };

    /// `redraw` shows the mine as it now is, once an outcome is no secret any more.
    JewelEnchant(const Ref<Node>& popUps, Ref<MessagePopUp> message, std::function<void()> redraw);

    void ShowEnchant_PopUp();
    /// Without animation, for what comes in its place.
    void closeAtOnce();
    void ShowLevelUpPopUp(Outcome outcome);

private:
    void selectMethod(EnchantMethod method);
    bool isPossibleLevelUp() const;
    void Okay_Enchant_Btn();
    void CloseEnchant_PopUp();

    Sequence playOutcome(Outcome outcome);
    void showResult(Outcome outcome);
    void CloseLevelUpPopUp();

    EnchantView view_;
    Ref<MessagePopUp> message_;
    std::function<void()> redraw_;
    EffectPlayer audio_;

    EnchantMethod method_ = EnchantMethod::Normal;
    /// No request is waiting for its answer.
    bool touchLevelUp = true;
    /// The grade that was sent to be enchanted.
    int Temp_CurrentJewel = 0;
    bool isBackBackTouchPossible = false;
};

}  // namespace darov
