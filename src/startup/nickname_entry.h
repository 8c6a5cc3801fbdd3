#pragma once

#include "platform/host/behaviour.h"
#include "startup/sign_up_views.h"

namespace darov {

/// Asks a new player for a name and signs them up. It cannot be cancelled.
class NicknameEntry : public Behaviour {
public:
    explicit NicknameEntry(const Ref<Node>& stage);

    void LackNickname();
    /// After the server has refused the last name.
    void askAgain();

private:
    void SendNickname();
    void MoveNicknamePanel(Vec2 position);

    NicknameView view_;
};

}  // namespace darov
