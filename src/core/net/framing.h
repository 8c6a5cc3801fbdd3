#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace darov {

/// A request as it goes on the wire: one line ended by CR LF. Tabs and blanks are removed, also from its values, unless
/// `keepSpaces` is set.
std::string frameRequest(std::string_view json, bool keepSpaces);

/// Cuts the bytes of one connection into replies, each of which ends with a backquote.
class ReplyFramer {
public:
    static constexpr std::size_t kMaxPendingBytes = 8 << 20;

    /// The replies that this chunk completes. Nothing is handed over until a chunk ends with a backquote.
    std::vector<std::string> feed(std::string_view chunk);
    /// Too much arrived without an end. The stream is beyond repair, and later chunks are ignored.
    bool overflowed() const { return overflowed_; }

private:
    std::string pending_;
    bool overflowed_ = false;
};

}  // namespace darov
