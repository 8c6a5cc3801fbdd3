#pragma once

#include "core/sound/sound.h"
#include "platform/host/behaviour.h"
#include "startup/title_view.h"

namespace darov {

/// What the loading scene looks and sounds like: the blinking cast, the music, the connecting indicator, and the pan
/// to the title, where a touch leads to the lobby.
class TitleScreen : public Behaviour {
public:
    explicit TitleScreen(const Ref<Node>& stage);

    /// Starts the music and a greeting.
    void setBGSound();
    void ShowEyes();

    /// The indicator appears only when the wait has lasted three seconds.
    void armIndicator();
    /// An indicator that is already showing stays.
    void disarmIndicator();
    void hideIndicator();

    void startCameraZoomIn();

private:
    Sequence eye(Ref<Animator> eyes, double firstWait);
    Sequence ShowConnect();
    Sequence ConnectLabelAni();
    Sequence ZoomCameraZoomIn();
    void TouchLoadingScene();

    TitleView view_;
    AudioPlayer music_{"loading_BG_audio_clip"};
    EffectPlayer greeting_;
    bool isZoomIn = false;
};

}  // namespace darov
