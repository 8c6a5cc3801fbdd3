#pragma once

#include "core/sound/sound.h"
#include "platform/host/behaviour.h"
#include "startup/splash_view.h"

namespace darov {

/// The splash scene: shows the studio's mark and points the client at the game server.
class IntroController : public Scene {
public:
    IntroController();

private:
    void start() override;

    Sequence StartAnimation();
    static void goAmaZonServer2();

    SplashView view_;
    EffectPlayer audio_;
};

}  // namespace darov
