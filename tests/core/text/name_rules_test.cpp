/*
 * Checks which characters a name may hold, and that banned words match inside a name by exact case
 * and spacing.
 */
#include "core/text/name_rules.h"

#include <gtest/gtest.h>

namespace darov {
namespace {

TEST(NameRules, NamesHoldOnlyHangulLettersAndDigits) {
    for (const char* name : {"철수99", "가힣", "ㄱㅏㆎ", "AZaz09"}) EXPECT_TRUE(checkHangle(name)) << name;
    // The last one is a UTF-8 sequence cut short, two bytes of three; U+1100 is a conjoining
    // letter, unlike ㄱ.
    for (const char* name : {"철 수", "철수!", "a_b", "Ａ", "\u1100", "😀", "漢", "\xea\xb0"})
        EXPECT_FALSE(checkHangle(name)) << name;
}

TEST(NameRules, BannedWordsAreFoundAnywhereExactlyAsListed) {
    EXPECT_EQ(bannedWords().size(), 833u);
    for (const char* name : {"2018년", "나는GM", "sEx", "쎽", "후뢰 방", "운영자"})
        EXPECT_TRUE(checkBanNickname(name)) << name;
    for (const char* name : {"", "다로브", "gm", "ADULT", "후뢰", "운 영"})
        EXPECT_FALSE(checkBanNickname(name)) << name;
}

}  // namespace
}  // namespace darov
