#pragma once

#include "core/ui/pop_up.h"
#include "core/ui/wallet_bar.h"

namespace darov::my_room {

/// What the features of the own room share.
struct Room {
    Ref<PopUpLayer> popUps;
    Ref<WalletBar> wallet;

    /// Cleared while the vault or a new nickname waits for the server.
    bool canOut = true;
    /// Cleared while a new nickname waits, so that its result opens over nothing else.
    bool can_popup = true;

    /// Staged here, and sent when the room is left.
    int temp_cardback = 0;
    int temp_profile = 0;
};

}  // namespace darov::my_room
