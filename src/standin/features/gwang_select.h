#pragma once

#include "standin/server.h"

namespace darov::standin {

/// The gwang-select game: one bet on 3광 or 8광 in each three-hour round, paid double.
class GwangSelect : public Feature {
public:
    explicit GwangSelect(Server& server);

    void tick() override;

    /// Whether this round's bets are still taken, and whether the player has placed one.
    bool takesBets() const;
    bool hasBet() const;
    /// A pick and a stake that the client offers, which the player has the star chips for.
    bool isPayable(const Request& request) const;

private:
    void sendRounds();
    void bet(const Request& request);
    int currentRound() const;
    DateTime roundEnd() const;
    std::int64_t secondsLeft() const;
    int resultOf(int round);

    std::map<int, int> fixedResults_;
};

}  // namespace darov::standin
