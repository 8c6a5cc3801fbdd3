#pragma once

#include <optional>
#include <string>

namespace darov {

class MessagePopUp;

/// The warnings that the scene raises itself; core/screens/loading_screen.h has those that replies ask for.
inline constexpr int kWarningTermsRefused = 1;
inline constexpr int kWarningNoNetwork = 9;
inline constexpr int kWarningNoAccount = 13;
inline constexpr int kWarningServicesUpdate = 15;
inline constexpr int kWarningNotice = 16;

struct TitledText {
    void showIn(MessagePopUp& popUp) const;

    std::string title;
    std::string text;
};

/// Each gives nothing for a number that has no pop-up.
std::optional<TitledText> warningText(int number, const std::string& maintenanceText = {});
std::optional<TitledText> timedWarningText(int number);

}  // namespace darov
