/*
 * Builds JSON by appending text, with no tree behind it: a Value is finished text once
 * constructed, and Fields joins such texts with commas.
 */
#include "standin/fields.h"

#include <fmt/core.h>

namespace darov::standin {

Value::Value(double number) : json_(fmt::format("{:.3f}", number)) {}

Value::Value(std::string_view text) : json_("\"") {
    for (const char byte : text) {
        // A backquote would end the reply.
        const bool plain = static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\' && byte != '`';
        json_ += plain ? std::string(1, byte) : fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
    json_ += '"';
}

Value::Value(const Fields& object) : json_(object.json()) {}

Fields::Fields(std::initializer_list<std::pair<std::string_view, Value>> members) {
    for (const auto& [key, value] : members) add(key, value);
}

Fields& Fields::add(std::string_view key, const Value& value) {
    if (!members_.empty()) members_ += ',';
    members_ += Value(key).json() + ':' + value.json();
    return *this;
}

Fields& Fields::add(const Fields& more) {
    // The comma needs members on both sides, so adding an empty list leaves the JSON valid.
    if (!members_.empty() && !more.members_.empty()) members_ += ',';
    members_ += more.members_;
    return *this;
}

}  // namespace darov::standin
