#pragma once

#include <string>
#include <vector>

#include "platform/device/callback.h"

namespace darov {

enum class Store { GooglePlay, AppleAppStore, OneStore };

/// A consumable.
struct StoreListing {
    std::string id;
    std::string title;
    int priceWon = 0;
};

struct Purchase {
    Store store = Store::GooglePlay;
    std::string productId;
    /// The game account it was bought for.
    std::string account;
    std::string transactionId;
    /// Google's purchase token, Apple's receipt payload or ONE store's receipt. Never log it.
    std::string proof;
};

/// A store keeps each paid purchase, across runs, until it is told that the goods were handed over.
class PurchaseLedger {
public:
    virtual ~PurchaseLedger() = default;

    virtual std::vector<Purchase> unconsumed() const = 0;
    virtual void consume(const std::string& transactionId) = 0;
};

struct PurchaseFailure {
    bool cancelled = false;
    std::string reason;
};

struct PurchaseAnswers {
    Callback<Purchase> paid;
    Callback<PurchaseFailure> failed;
};

/// Google Play billing, or the Apple store.
class Billing : public PurchaseLedger {
public:
    virtual void initialize(std::vector<StoreListing> products, Callback<bool> ready) = 0;
    virtual bool available(const std::string& productId) const = 0;
    /// Shows the store's own screens.
    virtual void purchase(const std::string& productId, const std::string& account, PurchaseAnswers answers) = 0;
    virtual void restoreTransactions(Callback<bool> done) = 0;
};

struct ReceiptVerification {
    /// 0 for a good receipt.
    int status = 0;
    std::vector<std::string> productIds;
};

/// ONE store's payment plug-in.
class OneStoreBilling : public PurchaseLedger {
public:
    virtual void requestPayment(const std::string& appId, const StoreListing& product, const std::string& account,
                                PurchaseAnswers answers) = 0;
    virtual void verifyReceipt(const std::string& appId, const std::string& transactionId, const std::string& receipt,
                               Callback<ReceiptVerification> verified, Callback<std::string> failed) = 0;
};

}  // namespace darov
