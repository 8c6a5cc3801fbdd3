// However a stream is cut into chunks, the same replies come out of it.

#include "core/net/framing.h"

#include "fuzzing.h"
#include "platform/host/text.h"

namespace darov {
namespace {

// Starts with a fresh framer, so no bytes carry over between calls. chunkSize must be above 0, or
// the loop would not advance.
std::vector<std::string> repliesIn(std::string_view stream, std::size_t chunkSize) {
    ReplyFramer framer;
    std::vector<std::string> replies;
    for (std::size_t at = 0; at < stream.size(); at += chunkSize) {
        for (const std::string& reply : framer.feed(stream.substr(at, chunkSize))) {
            if (!trimmed(reply).empty()) replies.emplace_back(trimmed(reply));
        }
    }
    return replies;
}

}  // namespace

void fuzzOne(std::string_view input) {
    if (input.empty()) return;
    // The backtick closes the last reply, which would otherwise stay unfinished in the framer.
    const std::string stream = std::string(input.substr(1)) + '`';
    // The first byte picks a size from 1 to 32: 200 gives 1 + 8 = 9.
    const std::size_t chunkSize = 1 + static_cast<std::uint8_t>(input[0]) % 32;
    require(repliesIn(stream, chunkSize) == repliesIn(stream, stream.size()), "the cut changed the replies");

    const std::string line = frameRequest(input, false);
    require(line.find_first_of("\r\n") == line.size() - 2, "a request is not one line");
}

}  // namespace darov
