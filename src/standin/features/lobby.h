#pragma once

#include "standin/server.h"

namespace darov::standin {

/// What the lobby asks for: its badges, the head-counts and the free spin.
class Lobby : public Feature {
public:
    explicit Lobby(Server& server);

private:
    void sendExtras();
    void sendHeadCounts(const Request& request);
    void paySpin(const Request& request);
};

}  // namespace darov::standin
