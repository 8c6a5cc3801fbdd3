#pragma once

#include <functional>

#include "platform/host/random.h"
#include "standin/table/agenda.h"
#include "standin/table/messages.h"
#include "standin/table/table_script.h"

namespace darov::standin {

/// The social side of a table: who comes and goes, what is said, and who is voted out.
class Company {
public:
    using Push = std::function<void(const messages::Message&)>;

    /// `arrived` is called whenever somebody has sat down.
    Company(TableState& table, const TableScript& script, Agenda& agenda, Random& random, Push push,
            std::function<void()> arrived);

    /// Seats those who were there before the player, and sends for more if they are too few.
    void gather(int computers);
    bool enoughToPlay() const;
    /// Once a decided hand has been shown. Nobody leaves at any other time.
    void betweenHands();
    void remarkOnBet(int seat, Bet bet);

    void say(int seat, int phrase);
    void proposeKick(int proposer, int target);
    void playerVotes(bool agrees);
    bool awaitsPlayersVote() const { return vote_ && vote_->awaitsPlayer; }

private:
    struct KickVote {
        int number;
        int proposer;
        int target;
        bool awaitsPlayer;
    };

    std::vector<int> computerSeats() const;
    int fewest() const;
    int seatComputer();
    void sendForPlayers();
    void arrive();
    void depart(int seat);
    void maybeSay(float probability, int seat, std::initializer_list<int> phrases);
    void remarkOnResult();
    void countVotesAfter(double seconds, bool playerAgrees);
    void countVotes(bool playerAgrees);

    TableState& table_;
    const TableScript& script_;
    Agenda& agenda_;
    Random& random_;
    Push push_;
    std::function<void()> arrived_;
    std::optional<KickVote> vote_;
    int votesHeld_ = 0;
};

}  // namespace darov::standin
