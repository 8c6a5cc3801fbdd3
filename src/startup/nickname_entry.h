#pragma once

#include "platform/host/behaviour.h"
#include "startup/sign_up_views.h"

namespace darov {

class LoginExchange;

/// Asks a new player for a name and signs them up. It cannot be cancelled.
class NicknameEntry : public Behaviour {
public:
    NicknameEntry(const Ref<PopUpLayer>& popUps, LoginExchange& login);

    void LackNickname();
    /// After the server has refused the last name.
    void askAgain();

private:
    void SendNickname();
    void MoveNicknamePanel(Vec2 position);

    NicknameView view_;
    LoginExchange& login_;
};

}  // namespace darov
