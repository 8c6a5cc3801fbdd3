#include <algorithm>
#include <fstream>
#include <set>

#include "core/replies/replies_fixture.h"
#include "core/replies/reply.h"

namespace darov {
namespace {

using SampleReplies = RepliesTest;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

int codeOf(const std::string& reply) {
    return Reply::parse(reply).value().int32("code");
}

// The fuzzer starts from these samples, and cannot get far into a handler that gives up on its sample.
TEST_F(SampleReplies, CoverEveryCodeAndAreReadWhole) {
    std::vector<std::string> samples;
    std::ifstream file(SAMPLE_REPLIES);
    for (std::string line; std::getline(file, line);) samples.push_back(line);

    std::set<int> codes;
    for (const std::string& sample : samples) codes.insert(codeOf(sample));
    ASSERT_THAT(codes, testing::ElementsAreArray(ParseCode::routedCodes()));

    // Some handlers read a member only in one of these scenes.
    const std::string fullTable = *std::ranges::find(samples, 3011, codeOf);
    for (const SceneId scene : {SceneId::Loading, SceneId::Table, SceneId::RoomList}) {
        for (const std::string& sample : samples) {
            dispatcher.PacketHandler(fullTable);
            darov.ServerOutOhMyGod = false;
            enter(scene);
            dispatcher.PacketHandler(sample);
        }
    }
    EXPECT_THAT(logText(), Not(AnyOf(HasSubstr("reply"), HasSubstr("unknown card"), HasSubstr("seat"))));
}

}  // namespace
}  // namespace darov
