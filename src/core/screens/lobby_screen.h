#pragma once

#include <vector>

#include "core/state/rows.h"

namespace darov {

/// The lobby itself. While it is registered, the jackpot rankings open their scene on arrival.
class LobbyScreen {
public:
    /// The offers, events and block state have been refreshed.
    virtual void ShowChanceInShop(bool isMessageNew) = 0;
    /// A request to go elsewhere was refused.
    virtual void TouchPossible() = 0;

protected:
    ~LobbyScreen() = default;
};

/// The lobby's choice of channel.
class LobbyChannelsScreen {
public:
    virtual void showChannelCount() = 0;
    /// The player's own loss limit bars entry until User::block_time_daylost.
    virtual void FailChannelIn_Self() = 0;

protected:
    ~LobbyChannelsScreen() = default;
};

/// `mails` are those still waiting, fewest days left first. The wallet and the owned items are already up to date.
class LobbyMailboxScreen {
public:
    virtual void SuccessMailBox(const std::vector<MessageData>& mails) = 0;
    /// One mail was taken.
    virtual void SuccessMailBoxRefresh(const std::vector<MessageData>& mails) = 0;
    virtual void SussceeMailBoxAllGet(const std::vector<MessageData>& mails,
                                      const std::vector<MessageGetAllData>& received) = 0;

protected:
    ~LobbyMailboxScreen() = default;
};

/// The lobby's free spin.
class LobbySpinScreen {
public:
    virtual void ReceiveSpinResult() = 0;

protected:
    ~LobbySpinScreen() = default;
};

}  // namespace darov
