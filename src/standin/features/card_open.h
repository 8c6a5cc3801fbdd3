#pragma once

#include "standin/server.h"

namespace darov::standin {

/// The card-open game: two cards, paid by their hand. 구사 earns a free round at twice the prizes.
class CardOpen : public Feature {
public:
    explicit CardOpen(Server& server);

private:
    void deal();

    /// How many 구사 hands in a row came before the next round.
    int doublings_ = 0;
};

}  // namespace darov::standin
