#pragma once

#include <string_view>

#include "core/client.h"
#include "core/replies/fake_screens.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/game_room.h"
#include "core/state/scenes.h"
#include "support/host_test.h"

namespace darov {

/// A client whose scenes are all fakes, fed with replies by hand.
class RepliesTest : public HostTest {
protected:
    RepliesTest();

    void enter(SceneId scene);
    /// Where the client is once the scene change that a reply asked for, if any, has happened.
    SceneId nextScene();
    /// Dispatches a reply of this code with these members, written as in JSON; returns what screens were told.
    Calls receive(int code, std::string_view members = {});

    Calls calls;
    Client client{Deployment{}};
    Darov& darov = Darov::Instance();
    User& user = User::Instance();
    GameRoom& room = GameRoom::Instance();
    ParseCode& dispatcher = ParseCode::Instance();
};

}  // namespace darov
