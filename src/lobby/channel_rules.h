#pragma once

#include "core/state/user.h"

namespace darov {

enum class Admission { Open, TooPoor, TooRich };

/// Whether the player's money suits a channel, 1 to 6. Blocks and shutdowns are not considered.
Admission admission(const User& user, int channel);

/// "2만~1억", or "1000만 이상" without a maximum.
std::string moneyRangeText(const ChannelLimit& limit);

}  // namespace darov
