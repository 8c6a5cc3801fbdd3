/*
 * Signs in without asking the player, one frame after the request.
 */
#include "platform/device/local/local_sign_in.h"

#include "platform/host/host.h"

namespace darov {

LocalSignIn::LocalSignIn() : account(host().options().account) {}

void LocalSignIn::authenticate(Callback<bool> done) {
    ++attempts;
    // succeeds is read when the frame comes, and signedIn is set before the answer, so the
    // receiver can already ask for playerId().
    after(0, [this, done] {
        signedIn = succeeds;
        done(succeeds);
    });
}

}  // namespace darov
