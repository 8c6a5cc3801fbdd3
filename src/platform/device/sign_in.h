#pragma once

#include <string>

#include "platform/device/callback.h"

namespace darov {

/// The platform's games service, whose player id is the account id.
class GamesSignIn {
public:
    virtual ~GamesSignIn() = default;

    virtual void authenticate(Callback<bool> done) = 0;
    virtual bool authenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string playerId() const = 0;
    virtual void signOut() = 0;
};

}  // namespace darov
