#pragma once

#include "core/state/preference_keys.h"
#include "lobby/tutorial_view.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The tutorial has been started on this device.
inline constexpr prefs::Flag kShowTutorial{"ShowTutorial", false};

/// Three pages that show a new player round the lobby.
class TutorialManager : public Behaviour {
public:
    /// Starts at once.
    TutorialManager(TutorialView view, std::function<void()> onFinished);

private:
    void TouchBlackBack() { touched_ = true; }
    Sequence showPages();

    TutorialView view_;
    std::function<void()> onFinished_;
    bool touched_ = false;
};

}  // namespace darov
