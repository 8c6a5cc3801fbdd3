#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Lists and pays out the mail, and takes the rewarded offers' points into it.
class Mailbox : public Feature {
public:
    explicit Mailbox(Server& server);

    void beginDay(Day previous) override;

private:
    void takeOne(const Request& request);
    void takeAll();
    void postOfferReward(const Request& request);
    /// Returns what reached the wallet, which a full one may keep below the mail's count.
    std::int64_t pay(const Mail& mail);
    Fields listing() const;
    Fields walletAndListing() const;
};

}  // namespace darov::standin
