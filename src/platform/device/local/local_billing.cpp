/*
 * Simulates store payments and keeps what was paid until it is consumed. Both stores pass a
 * purchase on to LocalCheckout, which settles it by a preset outcome or asks the player on a
 * sheet. A payment is stored before it is reported, and the list is loaded again when the next
 * checkout is built, so goods that were paid for but not handed over can still be found in a later
 * run.
 */
#include "platform/device/local/local_billing.h"

#include <algorithm>

#include "platform/device/local/stored_list.h"
#include "platform/host/host.h"

namespace darov {

// The member names become the JSON keys, and the store is written as its number. Renaming a member
// or reordering the enumerators of Store therefore changes how lists from earlier runs are read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, store, productId, account, transactionId, proof)

namespace {

constexpr char kPurchasesKey[] = "purchases";

std::string storeName(Store store) {
    switch (store) {
        case Store::GooglePlay: return "Google Play";
        case Store::AppleAppStore: return "App Store";
        case Store::OneStore: return "원스토어";
    }
    return {};
}

std::string priceText(int won) {
    std::string digits = std::to_string(won);
    // Works from the right, three digits at a time. For 1234567, at goes from 7 to 4, giving
    // 1234,567, then to 1, giving 1,234,567, and stops. For 100000 it stops at 3, so no comma
    // lands in front of the first digit.
    for (auto at = digits.size(); at > 3;) digits.insert(at -= 3, ",");
    return digits + "원";
}

}  // namespace

LocalCheckout::LocalCheckout(Preferences& storage)
    : storage_(storage), purchases_(loadList<Purchase>(storage, kPurchasesKey)) {}

void LocalCheckout::begin(Store store, const StoreListing& product, const std::string& account,
                          const PurchaseAnswers& answers) {
    // transactionId and proof stay empty until pay() fills them in, so an attempt that is
    // cancelled or declined leaves nothing in the list.
    const Purchase purchase{.store = store, .productId = product.id, .account = account};
    const auto accept = [this, purchase, answers] { pay(purchase, answers.paid); };
    const auto cancel = [this, answers] { answer(answers.failed, {.cancelled = true, .reason = "UserCancelled"}); };

    // Pay and Cancel run the same handlers as the sheet's buttons, so a preset outcome follows the
    // path of a real tap. Only AskPlayer goes on to the sheet.
    switch (payment) {
        case Payment::Pay: return accept();
        case Payment::Cancel: return cancel();
        case Payment::Fail: return answer(answers.failed, {.reason = "PaymentDeclined"});
        case Payment::AskPlayer: break;
    }
    sheet_.show({
        .title = storeName(store) + " 결제",
        .icon = "icon_diamond",
        .headline = product.title,
        .detail = priceText(product.priceWon),
        .note = "체험 결제입니다. 실제 요금은 청구되지 않습니다.",
        .dismiss = {"CancelPayment", "취소", cancel},
        .confirm = SheetChoice{"ConfirmPayment", "결제", accept},
    });
}

void LocalCheckout::pay(Purchase purchase, const Callback<Purchase>& paid) {
    // Joins the clock and a serial from the storage, for example TX1700000000000-3. The id must be
    // unique over all stores, because consume() looks for nothing else.
    purchase.transactionId = fmt::format("TX{}-{}", now().epochMilliseconds(), nextSerial(storage_, "lastTransaction"));
    purchase.proof = "local-receipt-" + purchase.transactionId;
    purchases_.push_back(purchase);
    // Saved before the answer is queued: if the receiver is gone by then, or the run ends first,
    // the purchase is still among the unconsumed ones.
    save();
    answer(paid, purchase);
}

std::vector<Purchase> LocalCheckout::unconsumed(Store store) const {
    // Filters a copy, so the caller can consume purchases while walking through the result.
    std::vector<Purchase> held = purchases_;
    std::erase_if(held, [&](const Purchase& purchase) { return purchase.store != store; });
    return held;
}

void LocalCheckout::consume(const std::string& transactionId) {
    // An unknown or already consumed id removes nothing, so consuming twice does no harm.
    std::erase_if(purchases_, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
    save();
}

void LocalCheckout::save() {
    saveList(storage_, kPurchasesKey, purchases_);
}

LocalBilling::LocalBilling(LocalCheckout& checkout)
    : checkout_(checkout), store_(host().platform() == Platform::IPhone ? Store::AppleAppStore : Store::GooglePlay) {}

void LocalBilling::initialize(std::vector<StoreListing> products, Callback<bool> ready) {
    products_ = std::move(products);
    // Not answer(), which would copy the value of initializes at the call; the lambda reads it
    // when it runs.
    after(0, [this, ready] { ready(initializes); });
}

bool LocalBilling::available(const std::string& productId) const {
    return std::ranges::find(products_, productId, &StoreListing::id) != products_.end();
}

void LocalBilling::purchase(const std::string& productId, const std::string& account, PurchaseAnswers answers) {
    const auto product = std::ranges::find(products_, productId, &StoreListing::id);
    // Also the outcome before initialize(), while the list is empty. The checkout is not reached,
    // so its preset payment plays no part.
    if (product == products_.end()) return answer(answers.failed, {.reason = "ProductUnavailable"});
    checkout_.begin(store_, *product, account, answers);
}

void LocalOneStore::requestPayment(const std::string&, const StoreListing& product, const std::string& account,
                                   PurchaseAnswers answers) {
    checkout_.begin(Store::OneStore, product, account, answers);
}

void LocalOneStore::verifyReceipt(const std::string&, const std::string& transactionId, const std::string& receipt,
                                  Callback<ReceiptVerification> verified, Callback<std::string> failed) {
    const auto held = unconsumed();
    const auto purchase = std::ranges::find(held, transactionId, &Purchase::transactionId);
    // The receipt must belong to a ONE store purchase that is still held, and match its proof
    // exactly. After consume() the same receipt fails, so verification has to come first.
    if (purchase == held.end() || purchase->proof != receipt) return answer(failed, "no such transaction");
    answer(verified, {verificationStatus, {purchase->productId}});
}

}  // namespace darov
