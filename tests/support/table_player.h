#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/host/random.h"

namespace darov {

/// Plays at the table as a person would: it looks at the screen and taps whatever is being asked for.
class TablePlayer {
public:
    enum class Style {
        /// Calls or checks, plays the first card and the default pair, and joins every re-game.
        Steady,
        /// Takes any choice on offer, reserves bets, drags the cover and votes either way. It seldom folds.
        Whimsical,
    };

    TablePlayer(Driver& driver, Style style, std::uint64_t seed = 1) : driver_(driver), style_(style), random_(seed) {}

    /// Answers one thing, if the table is asking for any. Away from the table it does nothing.
    bool act();
    /// Acts and lets time pass by turns. Throws DriverError if the condition does not hold within `seconds`.
    void playUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 300);

private:
    /// The first of these that is on offer, or for a whimsical player any of them.
    bool tapOneOf(const std::vector<std::string>& names);
    bool isOnOffer(const std::string& name) const;

    Driver& driver_;
    Style style_;
    Random random_;
};

}  // namespace darov
