/*
 * Works out from a user's own numbers whether a channel is open, and writes a channel's limits as
 * text; in both, a maximum of 0 means no upper limit.
 */
#include "lobby/channel_rules.h"

#include "core/text/money_text.h"

namespace darov {

Admission admission(const User& user, int channel) {
    // Some user-made rooms play for star chips.
    if (channel == kUserRoomChannel && user.coin >= 0) return Admission::Open;
    // Channel 1 reads entry 0. An asset exactly equal to either limit is still admitted.
    const ChannelLimit& limit = user.channelLimits.at(static_cast<std::size_t>(channel - 1));
    if (user.asset < limit.minimum) return Admission::TooPoor;
    return limit.maximum != 0 && user.asset > limit.maximum ? Admission::TooRich : Admission::Open;
}

std::string moneyRangeText(const ChannelLimit& limit) {
    return convertHangul(limit.minimum) + (limit.maximum == 0 ? " 이상" : "~" + convertHangul(limit.maximum));
}

}  // namespace darov
