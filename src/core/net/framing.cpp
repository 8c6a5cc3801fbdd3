#include "core/net/framing.h"

#include "platform/host/text.h"

namespace darov {

std::string frameRequest(std::string_view json, bool keepSpaces) {
    const std::string_view removed = keepSpaces ? "\n" : "\t\r\n ";
    std::string line(json);
    std::erase_if(line, [removed](char c) { return removed.find(c) != std::string_view::npos; });
    return line + "\r\n";
}

std::vector<std::string> ReplyFramer::feed(std::string_view chunk) {
    const std::string_view text = trimmed(chunk);
    // White space between replies is noise, but inside one it may belong to a value.
    if (overflowed_ || (text.empty() && pending_.empty())) return {};

    pending_ += chunk;
    if (!text.ends_with('`')) {
        overflowed_ = pending_.size() > kMaxPendingBytes;
        if (overflowed_) pending_ = std::string();
        return {};
    }

    std::vector<std::string> replies;
    for (const std::string_view piece : split(trimmed(pending_), '`')) {
        // A name that the server cut inside a character must not cost the whole reply, which may be a table.
        if (!piece.empty()) replies.push_back(repairUtf8(piece));
    }
    pending_.clear();
    return replies;
}

}  // namespace darov
