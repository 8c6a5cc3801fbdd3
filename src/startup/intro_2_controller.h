#pragma once

#include "core/ui/pop_up_scene.h"
#include "startup/sign_in_view.h"

namespace darov {

/// The sign-in scene: shows the age warning while the games service says who is playing.
class Intro_2_Controller : public PopUpScene {
public:
    Intro_2_Controller();

private:
    void start() override;

    Sequence FadeOut();
    void StartGoogleLogin();
    void signInCallback(bool success);
    void CloseOneButtonPopUP();
    static void NextSceneCall();

    SignInView view_;
};

}  // namespace darov
