#pragma once

#include "standin/server.h"

namespace darov::standin {

/// The lucky roulette, for a ticket or else for star chips.
class Roulette : public Feature {
public:
    explicit Roulette(Server& server);

private:
    void spin();
    int drawSlice();
};

}  // namespace darov::standin
