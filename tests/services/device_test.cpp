/*
 * Checks the services that lean on the phone, using local devices whose answers a test can set. A
 * test changes what the device will say, calls the service and lets time play, because answers
 * arrive in a later frame. It then reads the client's state or the device's own record of what
 * reached it.
 */
#include "core/services/android_bridge.h"
#include "core/services/push_messaging.h"
#include "core/services/quit.h"
#include "core/state/darov.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "services/phone_test.h"

namespace darov {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using DeviceTest = PhoneTest;

TEST_F(DeviceTest, AnAnswerComesLaterAndOnlyToAReceiverThatIsStillThere) {
    // The receiver that goes is asked for first, so if its answer were still delivered, "gone"
    // would head the list.
    Behaviour staying;
    auto leaving = std::make_unique<Behaviour>();
    std::vector<std::string> answered;
    GamesSignIn& signIn = host().devices().signIn();
    signIn.authenticate({leaving.get(), [&](bool) { answered.push_back("gone"); }});
    signIn.authenticate({&staying, [&](bool) { answered.push_back(signIn.playerId()); }});
    EXPECT_THAT(answered, IsEmpty());

    leaving.reset();
    play(0.1);
    EXPECT_THAT(answered, ElementsAre(host().options().account));
}

TEST_F(DeviceTest, TheBridgeReducesTheScreensRatio) {
    const struct {
        const char* width;
        const char* height;
        std::pair<int, int> ratio;
    } cases[] = {
        {"2960", "1440", {37, 18}}, {"1080", "2340", {6, 13}}, {"wide", "720", {6, 13}},
        {"800", "", {6, 13}},       {"800", "0", {1, 0}},      {"0", "0", {0, 0}},
    };
    for (const auto& each : cases) {
        phone().activity.width = each.width;
        phone().activity.height = each.height;
        ZarvekAndroidPluginsDarov::Instance().getDeviceSize();
        play(0.1);
        EXPECT_EQ(std::pair(Darov::Instance().war, Darov::Instance().har), each.ratio) << each.width;
    }
}

TEST_F(DeviceTest, OnlyAndroidsExactAnswerFindsThePokerApp) {
    for (const auto& [platform, answer, installed] :
         {std::tuple{Platform::Android, "true", true}, std::tuple{Platform::Android, "True", false},
          std::tuple{Platform::Desktop, "true", false}}) {
        // Launching builds new devices, so the answer has to be set afterwards.
        launch(platform);
        phone().activity.pokerInfo = answer;
        ZarvekAndroidPluginsDarov::Instance().getPokerInfo();
        play(0.1);
        EXPECT_EQ(User::Instance().isZarvekPokerInstalled, installed) << answer;
    }
}

TEST_F(DeviceTest, TheSignInSceneBringsTheTopicInStepWithThePreference) {
    // Each call enters the sign-in scene again, which is where the topic is joined or left.
    const auto topicsAfterSignIn = [&] {
        enter(SceneId::SignIn);
        return phone().push.topics;
    };
    phone().push.available = false;
    EXPECT_THAT(topicsAfterSignIn(), IsEmpty());
    EXPECT_FALSE(PushMessagingManager::Instance().serviceInitialized);

    // The preference hasn't been touched at this point, so joining "news" shows that it is on by
    // default.
    phone().push.available = true;
    EXPECT_THAT(topicsAfterSignIn(), ElementsAre("news"));
    prefs::kPush.set(false);
    EXPECT_THAT(topicsAfterSignIn(), IsEmpty());
}

TEST_F(DeviceTest, AndroidQuitsHalfASecondLaterWhateverTheScene) {
    CloseGame();
    // Changing the scene must not cancel the quit. Entering takes 0.1 seconds, so the 0.5 that
    // follow carry the clock past the half second.
    enter(SceneId::Lobby);
    EXPECT_FALSE(host().quitting());
    play(0.5);
    EXPECT_TRUE(host().quitting());

    launch(Platform::IPhone);
    CloseGame();
    EXPECT_TRUE(host().quitting());
}

TEST_F(DeviceTest, TheBrowserTakesWebAndMailAddressesOnly) {
    for (const char* url : {"https://example.com/a?b=$(c)", "file:///etc/passwd", "--help", "", "http://a\nb",
                            "javascript:http://", "mailto:support@example.com"})
        host().devices().browser().open(url);
    EXPECT_THAT(phone().browser.opened, ElementsAre("https://example.com/a?b=$(c)", "mailto:support@example.com"));
}

TEST_F(DeviceTest, OnlyACompletedOfferEarnsPoints) {
    Behaviour shop;
    std::vector<int> earned;
    for (const char* button : {"CloseOffers", "CompleteOffer"}) {
        host().devices().rewardedOffers().show({&shop, [&](int points) { earned.push_back(points); }});
        play(0.5);
        tap(button);
        play(0.1);
    }
    // Closing the offer still calls the receiver, with 0 points, so the caller isn't left waiting.
    EXPECT_THAT(earned, ElementsAre(0, phone().offers.points));
}

TEST_F(DeviceTest, DamagedDeviceRecordsCostNeitherTheRunNorItsIdentity) {
    const std::string id = host().devices().identity().uniqueId;
    phone().storage.setString("purchases", R"([{"store":"x"}])");
    phone().storage.setString("notifications", "[{");
    // With another seed a newly made identity would differ from the old one, so an equal id shows
    // that it was read back from storage.
    ++options.seed;
    launch();
    EXPECT_THAT(phone().billing.unconsumed(), IsEmpty());
    EXPECT_EQ(host().devices().identity().uniqueId, id);
}

}  // namespace
}  // namespace darov
