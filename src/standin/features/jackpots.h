#pragma once

#include "standin/channels.h"
#include "standin/server.h"

namespace darov::standin {

/// The two pots, their rankings, and the announcements of wins.
class Jackpots : public Feature {
public:
    explicit Jackpots(Server& server);

    void tick() override;

    /// The game whose pot announcements carry.
    void watch(Game game) { watched_ = game; }
    /// Tells the watched pot, with no win.
    void sendPot();

    std::int64_t pot(Game game) const { return game == Game::TwoCard ? twoCardPot_ : threeCardPot_; }
    void setPot(Game game, std::int64_t money) { (game == Game::TwoCard ? twoCardPot_ : threeCardPot_) = money; }
    /// A pot can be won once it has grown large enough.
    bool isOpen(Game game) const;
    /// Takes a channel's share out of the pot and ranks the win. The caller pays what is returned.
    std::int64_t award(Game game, int channel, const std::string& nickname);

private:
    struct Win {
        std::string nickname;
        Game game;
        std::int64_t money;
        DateTime time;
    };

    void sendRankings();
    std::vector<Fields> ranking(DateTime since) const;
    Fields watchedPot() const;
    void spreadNews();

    Game watched_ = Game::TwoCard;
    std::int64_t twoCardPot_ = 48'250'000'000;
    std::int64_t threeCardPot_ = 73'610'000'000;
    std::vector<Win> wins_;
    DateTime nextNews_;
};

}  // namespace darov::standin
