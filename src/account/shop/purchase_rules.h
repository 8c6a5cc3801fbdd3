#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/shop/goods.h"

// What the client checks before it lets a purchase go out.
namespace darov {

struct ShopLimitData;
struct User;

/// The title and text of a one-button pop-up.
struct ShopMessage {
    const char* title;
    const char* text;
};

inline constexpr ShopMessage kPurchaseComplete{"구매 완료", "구매가 완료 되었습니다."};

// Each gives the reason why not, or nothing when the purchase may go ahead.
/// The law's cap on a month's real-money purchases, then the player's own.
std::optional<ShopMessage> checkMonthlyCaps(const User& user, int priceWon);
/// Won are the store's business and always pass.
std::optional<ShopMessage> checkBalance(const User& user, Currency currency, int price);
std::optional<ShopMessage> checkLimitedOffer(const User& user, const ShopLimitData& offer, bool inTime);

/// "구매가능횟수 : 2 / 5"
std::string offerCountText(const ShopLimitData& offer);
/// Days to minutes, or on the last day hours to seconds.
std::string offerTimeText(std::int64_t secondsLeft);

/// Whole seconds left of the special chance; 0 when it is over.
std::int64_t chanceSecondsLeft();
/// The same as "02 : 59 : 07", without whole days.
std::string chanceClockText();
/// It was bought, or has run out.
void endChance();

}  // namespace darov
