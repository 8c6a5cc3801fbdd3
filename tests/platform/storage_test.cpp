/*
 * Checks what is kept on disk and what is accepted from outside: preferences, images, sprite names
 * and dates. Most tests feed in something broken or extreme and expect a fallback, an empty result
 * or a clamped value.
 */
#include <filesystem>

#include "platform/draw/catalogue.h"
#include "platform/draw/image.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/scene/sprite.h"
#include "support/host_test.h"

namespace darov {
namespace {

using StorageTest = HostTest;

TEST_F(StorageTest, PreferencesOutliveTheRun) {
    preferences().setInt("cardCount", 3);
    preferences().setString("name", "한글 \"값\"\n");
    preferences().setInt("gone", 1);
    preferences().remove("gone");

    // A second object on the same folder sees only what reached the file, and no save call comes
    // before it: the setters must have written by themselves.
    const Preferences nextRun(dataDir());
    EXPECT_EQ(nextRun.getInt("cardCount", 2), 3);
    EXPECT_EQ(nextRun.getString("name"), "한글 \"값\"\n");
    // A value that is not a number gives the caller's default, as a missing one does.
    EXPECT_EQ(nextRun.getInt("name", 7), 7);
    EXPECT_FALSE(nextRun.has("gone"));
}

TEST_F(StorageTest, ADamagedFileIsSetAside) {
    const std::string path = dataDir() + "/preferences.json";
    // The last of these holds a usable "a", yet one bad entry rejects the whole file, so the
    // default 5 comes back.
    for (const char* damaged : {"", "{\"a\":\"1\",\"b", "[1]", "{\"a\":\"1\",\"b\":{}}"}) {
        ASSERT_TRUE(replaceFile(path, damaged));
        EXPECT_EQ(Preferences(dataDir()).getInt("a", 5), 5) << damaged;
        EXPECT_EQ(readFile(path + ".damaged"), damaged);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(StorageTest, AnUnwritableFolderIsOneLineAndTheChoicesHold) {
    // A plain file stands where a folder is needed, so nothing can be written below it. Both
    // values are then held in memory, and the second failure adds no line to the log.
    ASSERT_TRUE(replaceFile(dataDir() + "/file", ""));
    Preferences stored(dataDir() + "/file/below");
    stored.setInt("a", 1);
    stored.setInt("b", 2);
    EXPECT_EQ(stored.getInt("a") + stored.getInt("b"), 3);
    EXPECT_EQ(std::ranges::count(logText(), '\n'), 1);
}

TEST_F(StorageTest, OnlyWholeImagesOfSaneSizeDecode) {
    const Image image{2, 1, {1, 2, 3, 255, 4, 5, 6, 7}};
    const std::string png = encodePng(image);
    ASSERT_TRUE(decodeImage(png));
    EXPECT_EQ(decodeImage(png)->pixels, image.pixels);

    // A PNG's closing chunk is 12 bytes, so cutting 24 also reaches into what comes before it.
    EXPECT_FALSE(decodeImage(png.substr(0, png.size() - 24)));
    EXPECT_FALSE(decodeImage("<html>this is not a picture at all</html>"));
    // Complete data, 5000 * 1 * 4 = 20,000 bytes, refused for its width alone.
    EXPECT_FALSE(decodeImage(encodePng({5000, 1, std::vector<std::uint8_t>(20'000)})));
}

TEST_F(StorageTest, ANameLeadsOnlyIntoTheCatalogue) {
    const auto card = engine.stage()->add<Sprite>("card_back");
    card->setCollection("NoSuchCollection");
    EXPECT_THAT(engine.catalogue().missing(), testing::IsEmpty());
    card->setSprite("../catalogue.tsv");
    EXPECT_THAT(engine.catalogue().missing(), testing::ElementsAre("../catalogue.tsv"));
}

TEST_F(StorageTest, TheCalendarIsLocalAndCannotOverflow) {
    engine.setCalendar(DateTime::fromEpochMilliseconds(1'735'657'199'000), 9 * 3600);
    EXPECT_EQ(formatLocal(now(), "%Y%m%d%H%M%S"), "20241231235959");
    drive.wait(1);
    EXPECT_EQ(parseLocal("20250101", "%Y%m%d"), now());
    EXPECT_FALSE(parseLocal("2025010x", "%Y%m%d"));
    // Times are clamped, not wrapped: going back stops at the epoch, and going past the largest
    // value stays in the future.
    EXPECT_EQ(toLocal(now().plusSeconds(-9e18)).year, 1970);
    EXPECT_GT(DateTime::fromEpochMilliseconds(INT64_MAX).plusSeconds(9e18), now());
}

}  // namespace
}  // namespace darov
