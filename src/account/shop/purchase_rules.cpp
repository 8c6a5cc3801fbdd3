/*
 * Decides whether a purchase may go out and words the refusal, and formats the counts and clocks
 * of the offers and the special chance. Where several checks apply, they run in a fixed order and
 * the first that fails supplies the message.
 */
#include "account/shop/purchase_rules.h"

#include <fmt/core.h>

#include "core/state/rows.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {

std::optional<ShopMessage> checkMonthlyCaps(const User& user, int priceWon) {
    constexpr std::int64_t kLegalCapWon = 500'000;
    // Widened to 64 bits before adding, so that the sum cannot overflow an int. With 480,000
    // spent, 20,000 more just fits the legal cap and 20,001 does not.
    const std::int64_t total = std::int64_t{user.month_cash} + priceWon;
    if (total > kLegalCapWon) {
        return ShopMessage{"구매한도 초과",
                           "게임산업진흥법 웹보드게임 관련 시행령에 따라\n월 최대 구매한도 50만원을 초과하여\n"
                           "더 이상 구매하실 수 없습니다."};
    }
    if (total > user.max_purchase) {
        return ShopMessage{"설정한도 초과",
                           "설정하신 구매한도를 초과하였습니다.\n설정한도는 설정-구매한도에서 변경 가능합니다."};
    }
    return {};
}

std::optional<ShopMessage> checkBalance(const User& user, Currency currency, int price) {
    if (currency == Currency::Diamonds && user.cash < price) return ShopMessage{"다이아 부족", "다이아가 부족합니다."};
    if (currency == Currency::StarChips && user.coin < price) return ShopMessage{"스타칩 부족", "스타칩이 부족합니다."};
    return {};
}

std::optional<ShopMessage> checkLimitedOffer(const User& user, const ShopLimitData& offer, bool inTime) {
    // Limited offers are paid in diamonds. Being short of them is reported before a used-up count
    // or a lapsed time.
    if (const auto refusal = checkBalance(user, Currency::Diamonds, offer.price)) return refusal;
    if (offer.now_count >= offer.max_count) return ShopMessage{"구매가능횟수 초과", "구매가능횟수가 초과되었습니다."};
    if (!inTime) return ShopMessage{"구매가능시간 초과", "구매가능시간이 지났습니다."};
    return {};
}

std::string offerCountText(const ShopLimitData& offer) {
    // Shows what is left, not what was bought: 3 bought out of 5 reads 2 / 5.
    return fmt::format("구매가능횟수 : {} / {}", std::int64_t{offer.max_count} - offer.now_count, offer.max_count);
}

std::string offerTimeText(std::int64_t secondsLeft) {
    const TimeParts left(secondsLeft);
    if (left.days > 0)
        return fmt::format("판매 종료까지 {:02}일 {:02}시간 {:02}분 남음", left.days, left.hours, left.minutes);
    return fmt::format("판매 종료까지 {:02}시간 {:02}분 {:02}초 남음", left.hours, left.minutes, left.seconds);
}

std::int64_t chanceSecondsLeft() {
    const double seconds = secondsUntil(Darov::Instance().chance_time_Inshop);
    // Rounds up, so 0.2 seconds still counts as 1 and the result is 0 only once the time has come.
    return seconds > 0 ? static_cast<std::int64_t>(std::ceil(seconds)) : 0;
}

std::string chanceClockText() {
    const TimeParts left(chanceSecondsLeft());
    return fmt::format("{:02} : {:02} : {:02}", left.hours, left.minutes, left.seconds);
}

void endChance() {
    Darov::Instance().chanceInShop = false;
    // Type 0 makes chanceGoods return nothing, so the next ShopManager builds its view without a
    // chance offer.
    Darov::Instance().chance_type_InShop = 0;
}

}  // namespace darov
