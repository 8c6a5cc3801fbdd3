#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace darov {

std::optional<std::string> readFile(const std::string& path);

/// Writes beside `path` and renames, so that a kill at any moment leaves the old file or the new one. Makes missing
/// folders.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents);

/// Renames a file that cannot be understood, so that it is neither read again nor lost.
void setAside(const std::string& path);

}  // namespace darov
