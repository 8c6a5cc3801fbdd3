#pragma once

#include "account/settings/limit_views.h"
#include "platform/host/behaviour.h"

namespace darov::settings {

/// A typed sentence locks the account for a number of days, and the application closes.
class SelfExclusion : public Behaviour {
public:
    SelfExclusion(const Ref<Button>& button, const Ref<Node>& popUps);

    void Success_SelfLimit();

private:
    void showSelfLimit_PopUp();
    void OkaySelfLimit_PopUp();
    void Hide_SelfLimit_Wrong_PopUp() { view_.wrongSentence->close(); }
    void OkaySelfLimit_Confirm_PopUp();

    SelfExclusionView view_;
    int SelfLimit_day = 0;
    /// The exclusion has been asked for; its answer ends the game.
    bool isWaiting = false;
};

}  // namespace darov::settings
