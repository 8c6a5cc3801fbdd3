#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Every purchase. No store is asked about a receipt: no real money is involved.
class Shop : public Feature {
public:
    Shop(Server& server, std::vector<std::string> oneStoreProductIds);

    void beginDay(Day previous) override;

    /// Whether the request names a product of the catalogue, or a listed offer, of the kind it gives.
    bool lists(const Request& request) const;

private:
    /// The code of the reply.
    enum class Answer { Bought = 9011, Refused, StillVip, StillRvip, AlreadyRvip };

    void buy(const Request& request);
    Answer sell(const Request& request);
    Answer sellDiamonds(const std::string& product);
    Answer sellPass(const std::string& product, bool atEventPrice);
    Answer sellOffer(const std::string& product);

    std::vector<std::string> oneStoreProductIds_;
};

/// The rows of this week's limited offers.
std::vector<Fields> limitedOffers(Server& server);

}  // namespace darov::standin
