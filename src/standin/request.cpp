/*
 * Turns a line of JSON into a request, and reads its members back as texts or numbers.
 */
#include "standin/request.h"

#include <nlohmann/json.hpp>

#include "platform/host/text.h"

namespace darov::standin {

std::optional<Request> Request::parse(std::string_view line) {
    // In the order of the line.
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    // With exceptions off, malformed JSON comes back as a discarded value, which is not an object
    // either, so this one check refuses both.
    if (!json.is_object()) return std::nullopt;

    Request request;
    request.flat = !json.empty() && json.begin().key() == "code";
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            request.fields[key] = value.get<std::string>();
        } else {
            request.flat = false;
        }
    }
    // Only texts were kept above: {"code":"7"} gives 7, while {"code":7} finds an empty text here
    // and the line is refused.
    const auto code = parseInteger<int>(request.text("code"));
    if (!code) return std::nullopt;
    request.code = *code;
    request.fields.erase("code");
    return request;
}

std::string Request::text(std::string_view key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

std::optional<std::int64_t> Request::number(std::string_view key) const {
    return parseInteger<std::int64_t>(text(key));
}

std::optional<int> Request::numberIn(std::string_view key, int low, int high) const {
    const auto value = parseInteger<int>(text(key));
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

}  // namespace darov::standin
