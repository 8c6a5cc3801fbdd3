#pragma once

#include "standin/server.h"

namespace darov::standin {

/// The limits that players set themselves: on purchases, on losses, and on playing at all.
class Limits : public Feature {
public:
    explicit Limits(Server& server);

    void beginDay(Day previous) override;

private:
    void setPurchaseLimit(const Request& request);
    void bookLossLimit(const Request& request);
    void exclude(const Request& request);
    Fields lossLimits() const;
};

}  // namespace darov::standin
