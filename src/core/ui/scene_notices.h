#pragma once

#include "core/screens/notice_screen.h"
#include "core/ui/button_effects.h"
#include "core/ui/scene_notices_view.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The shutdown countdown, the personal notice and the lost connection, for every scene from the lobby on except the
/// table.
class SceneNotices : public Behaviour, public NoticeScreen {
public:
    SceneNotices();

    /// For a scene's start: shows what arrived while no scene could.
    void showHeld();

    void ShowServer_Out_Panel() override;
    void ShowPersonalNotice() override;
    void ShowNetWorkClosePopUp() override;

    /// For a scene that moves it aside for a pop-up of its own.
    Ref<AnimatedPanel> shutdownPanel() const { return view_.Server_Out_Panel; }

    // What differs between scenes.
    std::function<void()> beforeShutdownPanel;
    std::function<void()> beforeReconnect;
    bool boldEndText = true;

private:
    void onResume() override;
    bool onBack() override;

    void closeShutdownPanel();
    Sequence CheckPersonalNoticeTime();
    Sequence ShowNetWorkClosePopUp_Co();

    SceneNoticesView view_;
    ButtonControll buttonControll_;
    bool ServerOut_Show = false;
};

}  // namespace darov
