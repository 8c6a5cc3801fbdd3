/*
 * Follows profile photos both ways: down from a scripted web server onto a sprite, and up from the
 * phone's gallery. The download tests run a sequence on the room and look at the sprite and the
 * requests made. The upload tests tap through the permission and gallery dialogs and read what the
 * room was told. The scripted server fails a request whose page a test hasn't set.
 */
#include "core/services/android_bridge.h"
#include "core/services/profile_photo.h"
#include "core/state/darov.h"
#include "core/state/user.h"
#include "platform/scene/sprite.h"
#include "services/phone_test.h"
#include "support/scripted_web.h"

namespace darov {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Plays the screen that waits for an upload, noting each call in order so that a test can compare
// the whole course.
struct Room : Behaviour, PhotoUploadListener {
    void ShowWaitPannel() override { heard.push_back("wait"); }
    void CloseWaitPannel() override { heard.push_back("done"); }
    void Permission_Photo_Fail() override { heard.push_back("refused"); }

    std::vector<std::string> heard;
};

class PhotoTest : public PhoneTest {
protected:
    PhotoTest() {
        Darov::Instance().ProfileServerIp_Down = web.url("/");
        // The blanks and the ampersand need escaping, so an id put into an address as it is would
        // show up in the requests.
        User::Instance().id = "me & you";
        User::Instance().avatar = kPhotoAvatar;
    }

    void show(Sequence sequence) {
        room.run(std::move(sequence));
        play(0.1);
    }

    // Starts from the permission check each time. The half second before each tap lets the next
    // dialog appear.
    void askForPhotoAndTap(std::initializer_list<const char*> buttons) {
        ZarvekAndroidPluginsDarov::Instance().CheckPermission_PhoTo(&room);
        play(0.5);
        for (const char* button : buttons) {
            tap(button);
            play(0.5);
        }
    }

    // Two pixels by one at four bytes each make the eight bytes, all 255.
    const std::string png = encodePng({2, 1, std::vector<std::uint8_t>(8, 255)});
    ScriptedWeb web;
    Room room;
    // Starts as char_2, so that a fall back to char_1 can be told from a sprite left alone.
    Ref<Sprite> sprite = host().stage()->add<Sprite>("Character/char_2");
};

TEST_F(PhotoTest, TheOwnPhotoIsTriedUntilItArrivesAndThenKept) {
    // No page has been set yet, so this attempt fails and the stock picture takes over.
    show(showOwnAvatar(sprite));
    EXPECT_EQ(sprite->spriteName(), "Character/char_1");
    const Vec2 avatarSize = sprite->size;

    web.page("/me & you.png", png);
    show(showOwnAvatar(sprite));
    show(showOwnAvatar(sprite));
    ASSERT_TRUE(sprite->image());
    EXPECT_EQ(sprite->size, avatarSize);
    // The first request failed and the second brought the photo; the third showing used the kept
    // one and asked for nothing.
    EXPECT_THAT(web.requests(), SizeIs(2));
}

TEST_F(PhotoTest, AnotherPlayersIdCannotLeaveThePhotoFolderNorReplaceTheOwnPhoto) {
    show(showAvatar(sprite, "../a?b#", kPhotoAvatar));
    ASSERT_THAT(web.requests(), SizeIs(1));
    // The slash, question mark and hash are escaped to %2F, %3F and %23, so the id stays a single
    // file name instead of becoming a path, query or fragment.
    EXPECT_EQ(web.requests()[0].target, "/..%2Fa%3Fb%23.png");

    web.page("/other.png", png);
    show(showAvatar(sprite, "other", kPhotoAvatar));
    EXPECT_TRUE(sprite->image());
    EXPECT_FALSE(Darov::Instance().my_profile);

    show(showAvatar(sprite, "other", 3));
    EXPECT_EQ(sprite->spriteName(), "Character/char_3");

    // The sprite goes while its photo is still being fetched. The sequence has to end without
    // touching it, so getting through the next 0.1 seconds is the check.
    room.run(showAvatar(sprite, "other", kPhotoAvatar));
    sprite->destroy();
    play(0.1);
}

TEST_F(PhotoTest, AChosenPhotoIsUploadedOnceThePermissionIsGiven) {
    web.page("/file-upload", "ok");
    askForPhotoAndTap({"RefusePhotoPermission"});
    EXPECT_THAT(room.heard, ElementsAre("refused"));

    askForPhotoAndTap({"AllowPhotoPermission", "CancelPhoto"});
    // The permission was given in the round before, so the gallery opens at once. Cancelling it
    // there added nothing to what the room heard.
    askForPhotoAndTap({"ChoosePhoto3"});
    EXPECT_THAT(room.heard, ElementsAre("refused", "wait", "done"));
    ASSERT_THAT(web.requests(), SizeIs(1));
    EXPECT_EQ(web.requests()[0].method, "POST");
    EXPECT_EQ(web.requests()[0].target, "/file-upload?id=me%20%26%20you");
    EXPECT_TRUE(decodeImage(web.requests()[0].body));
}

TEST_F(PhotoTest, AFailedUploadEndsTheWaitAndSaysSo) {
    askForPhotoAndTap({"AllowPhotoPermission", "ChoosePhoto1"});
    // The upload has no page to go to and fails, yet "done" must still come or the room would wait
    // for ever.
    EXPECT_THAT(room.heard, ElementsAre("wait", "done"));
    EXPECT_TRUE(shows("올리지 못했습니다"));
    tap("DismissToast");
    play(0.5);
    EXPECT_FALSE(shows("올리지 못했습니다"));
}

}  // namespace
}  // namespace darov
