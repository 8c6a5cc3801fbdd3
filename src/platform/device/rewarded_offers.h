#pragma once

#include "platform/device/callback.h"

namespace darov {

class RewardedOffers {
public:
    virtual ~RewardedOffers() = default;

    /// Opens the offer wall. When it closes, `earned` gets the points of this visit, which may be 0.
    virtual void show(Callback<int> earned) = 0;
};

}  // namespace darov
