#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace darov::standin {

/// One line from the client: a flat object of texts.
struct Request {
    /// Nothing unless the line is a JSON object with a whole-number "code". Members that are not texts are left out.
    static std::optional<Request> parse(std::string_view line);

    /// Empty when the member is missing.
    std::string text(std::string_view key) const;
    std::optional<std::int64_t> number(std::string_view key) const;
    /// Nothing unless the member is a number from `low` to `high`.
    std::optional<int> numberIn(std::string_view key, int low, int high) const;
    bool flag(std::string_view key) const { return text(key) == "True"; }

    int code = 0;
    /// Every member is a text, and "code" comes first.
    bool flat = true;
    /// Every member but "code".
    std::map<std::string, std::string, std::less<>> fields;
};

}  // namespace darov::standin
