#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/text_input.h"

namespace darov {

/// The number that the digits in a text spell, whatever stands between them; it stops at kMostMoney. Nothing when there
/// is no digit.
std::optional<std::int64_t> numberIn(std::string_view text);

/// A field whose owner rewrites it with units after every change. Backspace takes the last digit, since a unit that it
/// took would be put back at once.
class AmountInput : public TextInput {
public:
    using TextInput::TextInput;

    void edit(EditKey key) override;
};

}  // namespace darov
