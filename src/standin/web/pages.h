#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace darov::standin {

/// The HTML of a page that the client shows in its web view. The customer centre greets `nickname`.
std::optional<std::string> pageAt(std::string_view path, std::string_view nickname);

}  // namespace darov::standin
