#pragma once

#include "platform/device/local/local_service.h"
#include "platform/device/local/sheet.h"
#include "platform/device/rewarded_offers.h"

namespace darov {

/// A wall with one offer, which a tap completes.
class LocalOffers : public RewardedOffers, public LocalService {
public:
    void show(Callback<int> earned) override;

    int points = 30;

private:
    Sheet sheet_;
};

}  // namespace darov
