/*
 * Carries a real-money purchase from the store's payment to the report to the server, and then
 * consumes it. Darov::IsGoogle picks one of two purchasers, and both send their reports through
 * reportAndConsume(). A purchase that cannot be reported yet stays unconsumed in the store, where
 * the reportUnsent() methods find it after a login.
 */
#include "core/services/store.h"

#include <algorithm>
#include <vector>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/device/billing.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov {
namespace {

// The order matters: RequestPaymenet() uses a product's position here as its index into
// Deployment::oneStoreProductIds, so packs must stay ahead of offers.
std::vector<StoreListing> catalogue() {
    std::vector<StoreListing> listings;
    const auto list = [&](const StoreProduct& product) {
        listings.push_back({std::string(product.id), std::string(product.name), product.priceWon});
    };
    std::ranges::for_each(kDiamondPacks, list);
    std::ranges::for_each(kChanceOffers, list);
    return listings;
}

/// The start-up scenes may have a connection without a login; that login then reports the purchase.
bool pastLogin() {
    // Compares by the order of SceneId, so the start-up scenes must not be numbered above Loading.
    return activeScene() > SceneId::Loading;
}

/// Consuming is final, so a purchase stays with the store until its report can reach the account that paid.
void reportAndConsume(PurchaseLedger& store, const Purchase& purchase, const std::string& request) {
    // The game's connection and the device's network must both be up; otherwise the purchase is
    // left for a later reportUnsent().
    const bool linkUp = Network::Instance().isConnected() && host().reachability() != Reachability::NotReachable;
    if (!linkUp || purchase.account != User::Instance().id) return;
    // A login may have reported it while the store's answer was on its way.
    const auto held = store.unconsumed();
    if (std::ranges::find(held, purchase.transactionId, &Purchase::transactionId) == held.end()) return;

    // The report goes out before the purchase is consumed. The other way round, an interruption
    // between the two would leave a payment neither reported nor held by the store.
    send(request);
    store.consume(purchase.transactionId);
}

void FinishPurchase(const Purchase& purchase) {
    Billing& store = host().devices().billing();
    const auto products = catalogue();
    // A product outside the catalogue is consumed without a report, whatever its account or the
    // state of the connection.
    if (std::ranges::find(products, purchase.productId, &StoreListing::id) == products.end())
        return store.consume(purchase.transactionId);

    reportAndConsume(store, purchase,
                     purchase.store == Store::AppleAppStore
                         ? MakeCode::SendPurchaseCash_IOS(purchase.productId, false, purchase.proof)
                         : MakeCode::SendPurchaseCash(purchase.productId, false, purchase.proof));
}

void OnPurchaseFailed(const PurchaseFailure& failure) {
    if (!failure.cancelled) logWarning("구매 실패 : {}", failure.reason);
}

std::string_view platformName() {
    return host().platform() == Platform::Android ? "Android" : "Desktop";
}

}  // namespace

// Types count from 1, so type 1 is index 0 and type 3 is index 2; types 0 and 4 fail the range
// test.
const StoreProduct* chanceOffer(int chanceType) {
    if (chanceType < 1 || chanceType > std::ssize(kChanceOffers)) return nullptr;
    return &kChanceOffers[static_cast<std::size_t>(chanceType - 1)];
}

void buyFromStore(const StoreProduct& product) {
    if (Darov::Instance().IsGoogle) return InAppPurchaser::Instance().BuyProductID(std::string(product.id));
    OneStorePurchaser::Instance().RequestPaymenet(product);
}

void reportUnsentPurchases() {
    if (Darov::Instance().IsGoogle) return InAppPurchaser::Instance().reportUnsent();
    OneStorePurchaser::Instance().reportUnsent();
}

InAppPurchaser::InAppPurchaser() {
    InitializePurchasing();
}

// Until the store reports that it is ready, initialized_ stays false, and BuyProductID() and
// RestorePurchase() only log a warning.
void InAppPurchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    host().devices().billing().initialize(catalogue(), {this, [this](bool ready) { initialized_ = ready; }});
}

void InAppPurchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) return logWarning("BuyProductID FAIL. Not initialized.");

    // The scene is checked when the payment arrives, not when it is requested. A payment that
    // arrives during start-up stays unconsumed for reportUnsent().
    const auto paid = [](const Purchase& purchase) {
        if (pastLogin()) FinishPurchase(purchase);
    };
    try {
        Billing& store = host().devices().billing();
        if (!store.available(productId)) return;
        store.purchase(productId, User::Instance().id, {.paid = {this, paid}, .failed = {this, OnPurchaseFailed}});
    } catch (const std::exception& error) {
        logWarning("BuyProductID: FAIL. Exception during purchase. {}", error.what());
    }
}

// Goes ahead only on an iPhone, and the result is only logged.
void InAppPurchaser::RestorePurchase() {
    if (!IsInitialized()) return logWarning("RestorePurchases FAIL. Not initialized.");
    if (host().platform() != Platform::IPhone)
        return logWarning("RestorePurchases FAIL. Not supported on this platform. Current = {}", platformName());

    logInfo("구매복구 시도 ...");
    const auto logResult = [](bool restored) {
        logInfo("구매복구 시도 결과 : {}. If no further messages, no purchases available to restore.",
                restored ? "True" : "False");
    };
    host().devices().billing().restoreTransactions({this, logResult});
}

// Catalogue products bought by another account are passed on too, but reportAndConsume() leaves
// them in the store.
void InAppPurchaser::reportUnsent() {
    std::ranges::for_each(host().devices().billing().unconsumed(), FinishPurchase);
}

void OneStorePurchaser::RequestPaymenet(const StoreProduct& product) {
    const auto products = catalogue();
    const auto found = std::ranges::find(products, product.id, &StoreListing::id);
    if (found == products.end()) return;

    const Deployment& deployment = Deployment::Instance();
    StoreListing listing = *found;
    // The first pack has index 0 and the first chance offer index 5. When the list of ids is too
    // short for the index, the listing keeps its catalogue id.
    if (const auto index = static_cast<std::size_t>(found - products.begin());
        index < deployment.oneStoreProductIds.size())
        listing.id = deployment.oneStoreProductIds[index];

    const auto paid = [this](const Purchase& purchase) {
        if (pastLogin()) PaymentResponse(purchase);
    };
    host().devices().oneStore().requestPayment(deployment.oneStoreAppId, listing, User::Instance().id,
                                               {.paid = {this, paid}});
}

// Filtering by account here spares a receipt check for purchases that reportAndConsume() would
// turn away anyway.
void OneStorePurchaser::reportUnsent() {
    for (const Purchase& purchase : host().devices().oneStore().unconsumed())
        if (purchase.account == User::Instance().id) PaymentResponse(purchase);
}

// The receipt is verified first, and the report names the product from the verified receipt rather
// than the one in the purchase. A non-zero status, an empty product list or a failed check leaves
// the purchase unconsumed, so the next reportUnsent() tries again. The purchase is captured by
// value because the answer may come after the caller's reference has gone.
void OneStorePurchaser::PaymentResponse(const Purchase& purchase) {
    const auto verified = [purchase](const ReceiptVerification& result) {
        if (result.status != 0 || result.productIds.empty()) return;
        reportAndConsume(host().devices().oneStore(), purchase,
                         MakeCode::SendPurchaseCash(result.productIds.front(), false, ""));
    };
    const auto failed = [](const std::string& message) { logWarning("the receipt was not verified: {}", message); };
    host().devices().oneStore().verifyReceipt(Deployment::Instance().oneStoreAppId, purchase.transactionId,
                                              purchase.proof, {this, verified}, {this, failed});
}

}  // namespace darov
