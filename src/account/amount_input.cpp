/*
 * Reads an amount out of a text with units, and makes Backspace shorten that number instead of the
 * text.
 */
#include "account/amount_input.h"

#include "core/state/money.h"

namespace darov {

std::optional<std::int64_t> numberIn(std::string_view text) {
    std::optional<std::int64_t> number;
    for (const char character : text) {
        if (character < '0' || character > '9') continue;
        number = saturatingAdd(saturatingMultiply(number.value_or(0), 10), character - '0');
    }
    return number;
}

void AmountInput::edit(EditKey key) {
    const auto number = numberIn(text());
    if (key != EditKey::Backspace || !number) return TextInput::edit(key);
    // Integer division drops the last digit: 1234 becomes 123, and 7 leaves an empty text, not 0.
    setText(*number < 10 ? "" : std::to_string(*number / 10));
    fire(onChange);
}

}  // namespace darov
