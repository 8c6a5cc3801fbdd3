#pragma once

#include "startup/sign_up_views.h"

namespace darov {

class LoadingScreen;
class LoginExchange;

/// What comes before the first login on a device: the terms, then the notice of whose account is used.
class FirstRun {
public:
    FirstRun(const Ref<PopUpLayer>& popUps, LoadingScreen& screen, LoginExchange& login);

    void ShowTermPopUp();

private:
    void CheckTermAgree();
    void ShowSignUpPopUp();
    void LoginBtn_Touch();
    void CloseSignUpPopUp();

    TermsView terms_;
    Ref<MessagePopUp> notice_;
    LoadingScreen& screen_;
    LoginExchange& login_;
};

}  // namespace darov
