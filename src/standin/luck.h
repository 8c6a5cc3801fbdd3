#pragma once

#include <optional>
#include <utility>

namespace darov::standin {

/// Outcomes fixed in advance. Each is used once, and then chance decides again.
struct Luck {};

/// The fixed outcome if there is one, which is then forgotten; otherwise `drawn`.
template <class Outcome>
Outcome fixedOr(std::optional<Outcome>& fixed, Outcome drawn) {
    return std::exchange(fixed, std::nullopt).value_or(std::move(drawn));
}

}  // namespace darov::standin
