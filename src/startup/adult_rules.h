#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "startup/warning_texts.h"

namespace darov {

/// What the player entered. It goes to the relay and nowhere else: never into the log, never into a file.
struct AdultForm {
    std::string name;
    std::string birthday;
    /// 1 man, 0 woman.
    int sexvalue = 1;
    /// 1 Korean national, 2 foreigner.
    int foreigner_value = 1;
    /// 1 to 6; 0 before the choice.
    int telecom_value = 0;
    std::string phone;
    std::array<bool, 4> consents{};
};

/// The message for the first entry that is wrong.
std::optional<TitledText> findFormFault(const AdultForm& form, int currentYear);

/// From the first relay page: nothing unless it reports success and holds a number that begins with the year.
std::optional<std::string> transactionNumber(std::string_view answer, int currentYear);

/// Whether a text-message code holds a symbol that the service refuses.
bool CheckingSpecialText(std::string_view code);

/// Identity data travels over HTTPS, or stays on this machine.
bool isSafeRelay(std::string_view base);

}  // namespace darov
