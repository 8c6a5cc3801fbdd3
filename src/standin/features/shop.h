#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Every purchase. No store is asked about a receipt: no real money is involved.
class Shop : public Feature {
public:
    /// Other stores' ids for the real-money products, each with the id it stands for.
    using Aliases = std::map<std::string, std::string>;

    Shop(Server& server, Aliases aliases);

    void beginDay(Day previous) override;

private:
    /// The code of the reply.
    enum class Answer { Bought = 9011, Refused, StillVip, StillRvip, AlreadyRvip };

    void buy(const Request& request);
    Answer sell(const Request& request);
    Answer sellDiamonds(const std::string& product);
    Answer sellPass(const std::string& product, bool atEventPrice);
    Answer sellOffer(const std::string& product);

    Aliases aliases_;
};

/// The rows of this week's limited offers.
std::vector<Fields> limitedOffers(Server& server);

}  // namespace darov::standin
