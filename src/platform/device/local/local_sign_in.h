/*
 * Holds a sign-in state that authenticate() updates a frame later and signOut() clears at once.
 */
#pragma once

#include "platform/device/local/local_service.h"
#include "platform/device/sign_in.h"

namespace darov {

/// Signs in as HostOptions::account.
class LocalSignIn : public GamesSignIn, public LocalService {
public:
    LocalSignIn();

    void authenticate(Callback<bool> done) override;
    bool authenticated() const override { return signedIn; }
    // Empty while signed out, although account is known from the start.
    std::string playerId() const override { return signedIn ? account : std::string(); }
    void signOut() override { signedIn = false; }

    std::string account;
    bool succeeds = true;
    bool signedIn = false;
    // Counted at the call, so it includes attempts that fail or are still unanswered.
    int attempts = 0;
};

}  // namespace darov
