/*
 * Follows a purchase from the shop through the local checkout to the report that reaches a
 * scripted game server, once for each store the client can sell through. The phone keeps
 * unconsumed purchases across launches, while the server is built anew each time, so a relaunch
 * starts with an empty list of requests but with the old purchases. That difference lets the tests
 * show when a purchase is reported and when it is finally consumed.
 */
#include "core/services/store.h"

#include "core/net/network.h"
#include "core/state/user.h"
#include "platform/host/text.h"
#include "services/phone_test.h"
#include "support/scripted_peer.h"

namespace darov {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct Road {
    const char* name;
    Platform platform;
    bool googleStore;
    /// PROOF stands for the store's token or payload.
    const char* report;
};

std::string loginReply() {
    std::string reply = R"({"code":1011,"nickname":"buyer","voice":"man1","comeback":false,)"
                        R"("card_list":[],"profile_list":[],"vip_list":[])";
    // Each piece but the last ends in a space, because the pieces join into one string before the
    // split; without it two_lose and three_win would become one key.
    constexpr std::string_view kNumbers =
        "asset balance cash review attend coin roulette_coin profile card_back first_purchase two_win two_lose "
        "three_win three_lose recharge b_normal b_vip b_rvip month_cash max_purchase "
        "c1 c1m c2 c2m c3 c3m c4 c4m c5 c5m c6 c6m";
    for (const auto key : split(kNumbers, ' ')) reply += ",\"" + std::string(key) + "\":0";
    return reply + "}";
}

class StoreTest : public PhoneTest, public ::testing::WithParamInterface<Road> {
protected:
    // The deployment is filled in before the first launch, so the client starts with the right
    // store and product ids.
    void SetUp() override {
        deployment.googleStore = GetParam().googleStore;
        deployment.oneStoreProductIds = {"0910000001", "0910000002"};
        relaunch();
    }

    // Stands for closing the game and opening it again, under another account if one is given. It
    // does not connect: a test that leaves out connect() plays offline.
    void relaunch(const char* account = "buyer") {
        server.reset();
        launch(GetParam().platform);
        server.emplace();
        User::Instance().id = account;
        enter(SceneId::Shop);
    }

    void connect() {
        Network& network = Network::Instance();
        network.run(network.connect(ScriptedPeer::kIp, server->port()));
        play(0.1);
        ASSERT_TRUE(network.isConnected());
    }

    void buyAndTap(const char* button) {
        buyFromStore(kDiamondPacks[1]);
        play(0.5);
        tap(button);
    }

    // Gives requests under way 0.2 s to arrive. The list covers everything since the last
    // relaunch, so a second call that still finds one entry proves that nothing was sent in
    // between.
    std::vector<std::string> reports() {
        play(0.2);
        return server->requests(9010);
    }

    static std::vector<Purchase> unconsumed() {
        return GetParam().googleStore ? phone().billing.unconsumed() : phone().oneStore.unconsumed();
    }

    std::optional<ScriptedPeer> server;
};

TEST_P(StoreTest, APaidPurchaseIsReportedOnceAndConsumed) {
    connect();
    buyFromStore(kDiamondPacks[1]);
    play(0.5);
    EXPECT_TRUE(shows("11,000원"));
    EXPECT_TRUE(shows("청구되지 않습니다"));
    tap("ConfirmPayment");

    ASSERT_THAT(reports(), SizeIs(1));
    // MatchesRegex must match the whole report, which is why the braces in kRoads are escaped. The
    // OneStore text holds no PROOF and passes through replaceAll unchanged.
    EXPECT_THAT(reports()[0],
                ::testing::MatchesRegex(replaceAll(GetParam().report, "PROOF", "local-receipt-TX[-0-9]+")));
    EXPECT_THAT(unconsumed(), IsEmpty());

    // The purchase is consumed by now, so asking again finds nothing to send.
    reportUnsentPurchases();
    EXPECT_THAT(reports(), SizeIs(1));
}

TEST_P(StoreTest, ACancelledOrFailedPaymentChangesNothing) {
    connect();
    buyAndTap("CancelPayment");

    buyFromStore(kChanceOffers[0]);
    // The checkout stays open across the change of scene and takes the back key itself, so the
    // scene's own count stays at 0.
    enter(SceneId::Lobby);
    host().back();
    play(0.5);
    EXPECT_FALSE(shows("33,000원"));
    EXPECT_EQ(scenesBackKeys, 0);

    // With payment set beforehand the checkout answers by itself, and no button has to be tapped.
    phone().checkout.payment = LocalCheckout::Payment::Fail;
    buyFromStore(kChanceOffers[0]);
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_THAT(unconsumed(), IsEmpty());
}

TEST_P(StoreTest, APurchaseThatCouldNotBeSentWaitsForItsAccountsNextLogin) {
    buyAndTap("ConfirmPayment");
    play(1);

    // Another account's login must neither report the purchase nor consume it; it stays with the
    // phone for its buyer.
    relaunch("someone else");
    connect();
    server->reply(loginReply());
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_THAT(unconsumed(), SizeIs(1));

    relaunch();
    enter(SceneId::Loading);
    connect();
    EXPECT_THAT(reports(), IsEmpty());
    // A connection alone sends nothing; the login reply does. The second reply checks that a
    // repeated login does not send the report again.
    server->reply(loginReply());
    server->reply(loginReply());
    EXPECT_THAT(reports(), SizeIs(1));

    relaunch();
    EXPECT_THAT(unconsumed(), IsEmpty());
}

TEST_P(StoreTest, ALoginWhileTheStoreAnswersDoesNotReportTwice) {
    connect();
    phone().checkout.payment = LocalCheckout::Payment::Pay;
    buyFromStore(kChanceOffers[2]);
    // Runs before any frame has passed since the purchase, so the store's answer and this search
    // can both come upon the same purchase.
    reportUnsentPurchases();
    EXPECT_THAT(reports(), ElementsAre(HasSubstr("com.zarvek.darov_supergrasp_e")));
}

// The stores differ in the item number and in where the proof goes: purchaseToken, Payload or
// neither. OneStoreTest picks the last entry by its index, so the order matters.
const Road kRoads[] = {
    {"Google", Platform::Android, true,
     R"(\{"code":"9010","pid":"com.zarvek.darov_dia115","item":"0","purchaseToken":"PROOF","Payload":"","event":"False"\})"},
    {"Apple", Platform::IPhone, true,
     R"(\{"code":"9010","pid":"com.zarvek.darov_dia115","item":"5","purchaseToken":"","Payload":"PROOF","event":"False"\})"},
    {"OneStore", Platform::Android, false,
     R"(\{"code":"9010","pid":"0910000002","item":"4","purchaseToken":"","Payload":"","event":"False"\})"},
};

INSTANTIATE_TEST_SUITE_P(Roads, StoreTest, ::testing::ValuesIn(kRoads),
                         [](const auto& road) { return road.param.name; });

// A suite of its own, so that its test runs on the OneStore road alone; the tests of StoreTest are
// not repeated for it.
class OneStoreTest : public StoreTest {};

TEST_P(OneStoreTest, ARefusedReceiptIsNotReported) {
    connect();
    phone().oneStore.verificationStatus = 9;
    buyAndTap("ConfirmPayment");
    EXPECT_THAT(reports(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, OneStoreTest, ::testing::Values(kRoads[2]));

}  // namespace
}  // namespace darov
