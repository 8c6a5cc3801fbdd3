/*
 * Puts two stores in front of one shared checkout, which shows the payment sheet and holds the
 * purchases. A store names its own Store value when it begins a payment or asks for unconsumed
 * purchases, and so sees only its own, while consume() goes by the transaction id alone. Both
 * stores keep a reference to the checkout, which must be built before them and outlive them.
 */
#pragma once

#include "platform/device/billing.h"
#include "platform/device/local/local_service.h"
#include "platform/device/local/sheet.h"

namespace darov {

class Preferences;

/// What the local stores share: the payment sheet, which charges nothing, and the paid purchases.
class LocalCheckout : public LocalService {
public:
    // Every value but AskPlayer settles a payment without the sheet. Fail can be reached only by
    // setting it, as the sheet offers just paying and cancelling.
    enum class Payment { AskPlayer, Pay, Cancel, Fail };

    explicit LocalCheckout(Preferences& storage);

    void begin(Store store, const StoreListing& product, const std::string& account, const PurchaseAnswers& answers);
    std::vector<Purchase> unconsumed(Store store) const;
    void consume(const std::string& transactionId);

    Payment payment = Payment::AskPlayer;

private:
    // Takes a copy of the purchase, to complete it with its id and proof.
    void pay(Purchase purchase, const Callback<Purchase>& paid);
    void save();

    Preferences& storage_;
    // Paid but unconsumed purchases of all the stores; each change to it must be followed by
    // save().
    std::vector<Purchase> purchases_;
    Sheet sheet_;
};

// Acts as the Apple store on an iPhone and as Google Play elsewhere, decided once at construction.
class LocalBilling : public Billing, public LocalService {
public:
    explicit LocalBilling(LocalCheckout& checkout);

    void initialize(std::vector<StoreListing> products, Callback<bool> ready) override;
    bool available(const std::string& productId) const override;
    void purchase(const std::string& productId, const std::string& account, PurchaseAnswers answers) override;
    // There is nothing to fetch, because the checkout loaded the earlier purchases when it was
    // built; unconsumed() already has them.
    void restoreTransactions(Callback<bool> done) override { answer(done, true); }
    std::vector<Purchase> unconsumed() const override { return checkout_.unconsumed(store_); }
    void consume(const std::string& transactionId) override { checkout_.consume(transactionId); }

    /// Read in the frame after initialize().
    bool initializes = true;

private:
    LocalCheckout& checkout_;
    Store store_;
    std::vector<StoreListing> products_;
};

// Needs no initialize(): the caller brings the whole listing with each payment. The app id is
// ignored.
class LocalOneStore : public OneStoreBilling, public LocalService {
public:
    explicit LocalOneStore(LocalCheckout& checkout) : checkout_(checkout) {}

    void requestPayment(const std::string& appId, const StoreListing& product, const std::string& account,
                        PurchaseAnswers answers) override;
    void verifyReceipt(const std::string& appId, const std::string& transactionId, const std::string& receipt,
                       Callback<ReceiptVerification> verified, Callback<std::string> failed) override;
    std::vector<Purchase> unconsumed() const override { return checkout_.unconsumed(Store::OneStore); }
    void consume(const std::string& transactionId) override { checkout_.consume(transactionId); }

    // Reported only for a receipt that matches a held purchase. Any value but 0 plays a store that
    // rejects it.
    int verificationStatus = 0;

private:
    LocalCheckout& checkout_;
};

}  // namespace darov
