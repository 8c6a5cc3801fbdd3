#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Today's five missions, and the record that opens the own room.
class Missions : public Feature {
public:
    explicit Missions(Server& server);

    void beginDay(Day previous) override;

private:
    void sendRecord();
};

/// Each does nothing unless the goal is one of today's and still open. Reaching it mails the reward.
void advanceMission(Account& account, Goal goal);
void setMissionProgress(Account& account, Goal goal, int progress);

}  // namespace darov::standin
