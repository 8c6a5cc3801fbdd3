#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/host/weak.h"

namespace darov {

struct Purchase;

/// Something sold for real money.
struct StoreProduct {
    /// The same on Google Play and the Apple store.
    std::string_view id;
    std::string_view name;
    int priceWon = 0;
};

inline constexpr std::array<StoreProduct, 5> kDiamondPacks{{
    {"com.zarvek.darov_dia55", "다이아 55개", 5500},
    {"com.zarvek.darov_dia115", "다이아 115개", 11000},
    {"com.zarvek.darov_dia238", "다이아 238개", 22000},
    {"com.zarvek.darov_dia616", "다이아 616개", 55000},
    {"com.zarvek.darov_dia1158", "다이아 1158개", 99000},
}};

/// Chance types 1 to 3.
inline constexpr std::array<StoreProduct, 3> kChanceOffers{{
    {"com.zarvek.darov_38_e", "38광땡 스페셜 구매 찬스", 33000},
    {"com.zarvek.darov_grasp_e", "땡잡이 스페셜 구매 찬스", 33000},
    {"com.zarvek.darov_supergrasp_e", "암행어사 스페셜 구매 찬스", 33000},
}};

/// Null for any other type.
const StoreProduct* chanceOffer(int chanceType);

/// Starts the purchase in this build's store. The caller hears no more: a paid purchase is reported to the server,
/// whose reply credits it.
void buyFromStore(const StoreProduct& product);

/// After a login: reports what this account paid for while the connection was down.
void reportUnsentPurchases();

/// The Google Play and Apple store roads.
class InAppPurchaser : public Tracked {
public:
    static InAppPurchaser& Instance();
    InAppPurchaser();

    void InitializePurchasing();
    bool IsInitialized() const { return initialized_; }
    void BuyProductID(const std::string& productId);
    void RestorePurchase();
    void reportUnsent();

private:
    bool initialized_ = false;
};

/// The ONE store road. It outlives the scenes, so that a payment is never left without a listener.
class OneStorePurchaser : public Tracked {
public:
    static OneStorePurchaser& Instance();

    void RequestPaymenet(const StoreProduct& product);
    void reportUnsent();

private:
    void PaymentResponse(const Purchase& purchase);
};

}  // namespace darov
