#pragma once

#include <string>
#include <string_view>

#include "core/state/game_room.h"
#include "platform/host/random.h"
#include "table/rules/hand_rules.h"

/// Which line is spoken when. A line is a path inside a voice set; an empty one is silence.
namespace darov::table {

/// `line` followed by a number from 1 to `count`.
std::string oneOf(std::string_view line, int count, Random& random);

/// For the first card of a two-card hand.
std::string firstCardVoice(int card, Random& random);
std::string bettingVoice(const User& bettor, bool isSecondCard, Random& random);

/// Remembers the hands shown so far in a showdown, because each is announced against them.
class Announcer {
public:
    struct Announcement {
        /// Only for a pair or better that is the best hand yet.
        Glow glow = Glow::None;
        std::string voice;
    };

    /// `winPoint` is the server's grade of the same hand.
    Announcement announce(int grade, int winPoint, Random& random);

private:
    std::string suffix(int grade, Random& random) const;

    int mostPoint_ = 0;
    bool is37_ = false;
    bool is47_ = false;
};

struct SpokenLine {
    std::string voice;
    int seat = kNoSeat;

    bool operator==(const SpokenLine&) const = default;
};

/// What the player hears after a hand that had a winner. `variant` is 1 to 3.
SpokenLine resultVoice(const GameRoom& room, const User& my, int variant);

}  // namespace darov::table
