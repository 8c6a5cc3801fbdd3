/*
 * Pins down how Reply turns JSON into typed values. `parse` yields a value only for a single
 * object, and the typed getters then either convert a member or throw ReplyError. Most tests wrap
 * one value under the key "v" through `holding` and read it back with the getter in question.
 */
#include "core/replies/reply.h"

#include <gmock/gmock.h>

#include "core/state/money.h"

namespace darov {
namespace {

// The value is pasted in as raw JSON, so text needs its own quotes.
Reply holding(const std::string& value) {
    return Reply::parse(R"({"v":)" + value + "}").value();
}

TEST(Reply, ReadsValuesThroughTheirText) {
    // A double would round this to 9007199254740992.
    EXPECT_EQ(holding("9007199254740993").int64("v"), 9'007'199'254'740'993);
    EXPECT_EQ(holding(R"("9223372036854775807")").int64("v"), kMostMoney);
    EXPECT_EQ(holding("-9223372036854775808").int64("v"), kLeastMoney);
    EXPECT_EQ(holding(R"(" +12 ")").int32("v"), 12);
    EXPECT_EQ(holding("12").text("v"), "12");
    EXPECT_EQ(holding(R"("\ub2e4로브")").text("v"), "다로브");
    for (const char* yes : {"true", R"("TRUE")", R"(" True ")"}) EXPECT_TRUE(holding(yes).boolean("v")) << yes;
    for (const char* no : {"false", R"("fAlse")"}) EXPECT_FALSE(holding(no).boolean("v")) << no;
    // Times accept an exponent, unlike the whole numbers below.
    for (const char* time : {"1618553122388", R"("1618553122388")", "1.618553122388e12"})
        EXPECT_EQ(holding(time).time("v").epochMilliseconds(), 1'618'553'122'388) << time;
}

TEST(Reply, RefusesWhatDoesNotConvert) {
    // The first value is one more than an int64 can hold.
    for (const char* value : {"9223372036854775808", "1e30", "1.5", R"("")", R"("12a")", "true", "null", "[1]", "{}"})
        EXPECT_THROW(holding(value).int64("v"), ReplyError) << value;
    for (const char* value : {R"("nan")", R"("inf")", "1e300", R"("soon")"})
        EXPECT_THROW(holding(value).time("v"), ReplyError) << value;
    // An array is not enough: "[1]" and "[[]]" fail because rows have to be objects.
    for (const char* value : {"{}", "[1]", "[[]]", R"("[]")"})
        EXPECT_THROW(holding(value).rows("v"), ReplyError) << value;
    EXPECT_THROW(holding("2147483648").int32("v"), ReplyError);
    EXPECT_THROW(holding("1").boolean("v"), ReplyError);
    EXPECT_THROW(holding("[]").object("v"), ReplyError);
}

TEST(Reply, SeesOnlyItsOwnMembers) {
    // The nested `n` members come before the outer one, so a search through the text would find 1
    // instead of 3.
    const auto reply = Reply::parse(R"({"rows":[{"n":1,"in":{"n":7,"deep":1}},{"n":2}],"gone":null,"n":3})").value();
    EXPECT_EQ(reply.int32("n"), 3);
    EXPECT_FALSE(reply.has("deep"));
    // A null member counts as absent, so the fallback is used.
    EXPECT_EQ(reply.textOr("gone", "fallback"), "fallback");

    const std::vector<Reply> rows = reply.rows("rows");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].object("in").int32("n"), 7);
    EXPECT_EQ(rows[1].int32("n"), 2);
    EXPECT_FALSE(rows[1].has("in"));
}

TEST(Reply, IsOneObjectOfSensibleDepth) {
    for (const char* text : {"", "5", "[]", R"({"a":1)", R"({"a":1}{"a":2})", "<html>"})
        EXPECT_FALSE(Reply::parse(text)) << text;
    // Nesting a million deep has to be refused without exhausting the stack.
    EXPECT_FALSE(Reply::parse(R"({"a":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}"));
}

}  // namespace
}  // namespace darov
