/*
 * Tests how a stream of bytes is cut into replies at backquotes, whatever the chunks it arrives
 * in. Most cases go through repliesOf(), which feeds the chunks to one new framer and joins what
 * each feed hands over.
 */
#include "core/net/framing.h"

#include <gmock/gmock.h>

#include "core/replies/reply.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

Texts repliesOf(const Texts& chunks) {
    ReplyFramer framer;
    Texts replies;
    for (const std::string& chunk : chunks) {
        for (const std::string& reply : framer.feed(chunk)) replies.push_back(reply);
    }
    return replies;
}

TEST(ReplyFramer, JoinsAReplyCutAtAnyTwoPlaces) {
    const std::string reply = R"({"msg": "잠시  후 점검"})";
    const std::string wire = reply + '`';
    // Both ends are included, so empty chunks occur too, and some cuts fall inside a multi-byte
    // Hangul letter. The double blank in the text must survive.
    for (std::size_t first = 0; first <= wire.size(); ++first) {
        for (std::size_t second = first; second <= wire.size(); ++second) {
            ASSERT_THAT(repliesOf({wire.substr(0, first), wire.substr(first, second - first), wire.substr(second)}),
                        ElementsAre(reply))
                << "cut at " << first << " and " << second;
        }
    }
}

TEST(ReplyFramer, HandsOverOnlyWhenAChunkEndsWithABackquote) {
    // In the third case `a` is complete after the first chunk but waits until a chunk ends with a
    // backquote. Empty replies are dropped. Blanks go only at a chunk's edges, so ` b` keeps its
    // own.
    const std::pair<Texts, Texts> cases[] = {
        {{"a`b`"}, {"a", "b"}},
        {{"a`b"}, {}},
        {{"a`b", "c`"}, {"a", "bc"}},
        {{"a```b`", "`"}, {"a", "b"}},
        {{" \r\n", "\ta` b`\r\n", "\n", "c`"}, {"a", " b", "c"}},
    };
    for (const auto& [chunks, replies] : cases) EXPECT_EQ(repliesOf(chunks), replies) << chunks.front();
}

TEST(ReplyFramer, MarksBytesThatAreNotUtf8AndKeepsWhatFollows) {
    // The byte \xeb opens a three-byte letter that never comes. It must not swallow the quote
    // after it, or the JSON would break.
    const auto reply = Reply::parse(repliesOf({"{\"nn\":\"달\xeb\",\"st\":2}`"}).at(0));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text("nn"), "달\uFFFD");
    EXPECT_EQ(reply->int32("st"), 2);
}

TEST(ReplyFramer, GivesUpPastTheLimit) {
    // A reply of exactly the limit still passes; a blank chunk before it does not count.
    const std::string largest(ReplyFramer::kMaxPendingBytes, 'x');
    EXPECT_EQ(repliesOf({" ", largest, "`", "a`"}).size(), 2u);

    ReplyFramer framer;
    framer.feed(largest);
    framer.feed("x");
    EXPECT_TRUE(framer.overflowed());
    // Overflow is final: even a complete reply is no longer handed over.
    EXPECT_THAT(framer.feed("tail`"), IsEmpty());
}

}  // namespace
}  // namespace darov
