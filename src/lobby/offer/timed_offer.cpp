/*
 * Shows the special offer while it lasts and leads to its purchase. refresh() starts two
 * sequences, one for the clocks and one for the rattling chest, and hideBadge() ends both. The
 * offer ends when its time runs out or when SuccessPurchase() is called. The pop-up holds the
 * lobby's touch from opening until CloseShopChancePopUp() gives it back.
 */
#include "lobby/offer/timed_offer.h"

#include <fmt/core.h>

#include "account/shop/purchase_rules.h"
#include "core/replies/parse_code.h"
#include "core/services/store.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {

TimedOffer::TimedOffer(LobbyShell& shell, const Ref<Node>& anchor)
    : shell_(shell), view_(buildOfferView(anchor, shell.popUps)) {
    ParseCode::Instance().purchase = this;
    view_.badge.onTap(BIND(ShowShopChancePopUp));
    view_.buy.onTap(BIND(OkayShopChancePopUp));
    view_.ShopChancePopUp->onClose(BIND(CloseShopChancePopUp));
}

void TimedOffer::refresh() {
    if (User::Instance().reservation_attendPopUp) return;
    // Clears what an earlier refresh started, or each call would add another pair of sequences.
    hideBadge();
    if (!Darov::Instance().chanceInShop) return;
    view_.badge->show();
    run(StarPurchaseChanceAni());
    run(SetTimeRemaining_ChanceInShop());
}

Sequence TimedOffer::SetTimeRemaining_ChanceInShop() {
    // The calendar is asked each time, because it runs on while the game is paused.
    while (const std::int64_t seconds = chanceSecondsLeft()) {
        const TimeParts left(seconds);
        view_.chanceInShop_Time_label->setText(chanceClockText());
        view_.shopChanceRemainTime_Label->setText(
            fmt::format("{:02}시간 {:02}분 {:02}초", left.hours, left.minutes, left.seconds));
        // Waits for a different count instead of a fixed second, so after a pause the clocks jump
        // straight to the right time.
        co_await until([seconds] { return chanceSecondsLeft() != seconds; });
    }
    endChance();
    // Comes last because its stopAll() covers this sequence too.
    hideBadge();
}

Sequence TimedOffer::StarPurchaseChanceAni() {
    for (;;) {
        view_.ChanceShop_Ani->play("Purchase_Chance");
        co_await wait(3);
    }
}

void TimedOffer::hideBadge() {
    stopAll();
    view_.badge->hide();
    view_.shopChanceRemainTime_Label->setText("");
}

void TimedOffer::ShowShopChancePopUp() {
    playButtonSound();
    if (!shell_.takeTouch()) return;

    const int type = Darov::Instance().chance_type_InShop;
    if (const auto goods = chanceGoods(type)) {
        view_.ShopChanceMain_Sprite->setSprite(fmt::format("special_img_chance{}", type));
        view_.diamonds->setText(goods->title);
        view_.buy->caption()->setText(priceText(*goods) + " 구매");
    }
    view_.ShopChanceParticle->play();
    view_.ShopChancePopUp->open();
}

void TimedOffer::CloseShopChancePopUp() {
    playButtonSound();
    view_.ShopChanceParticle->stop();
    view_.ShopChancePopUp->close();
    shell_.channel_touch = true;
}

void TimedOffer::OkayShopChancePopUp() {
    // Done first, so that the touch is given back on every path below, including the early
    // returns.
    CloseShopChancePopUp();
    view_.ShopChancePopUp->setIn(false);

    const StoreProduct* product = chanceOffer(Darov::Instance().chance_type_InShop);
    if (!product) return;
    // The server would refuse only after the store has taken the money.
    if (const auto refusal = checkMonthlyCaps(User::Instance(), product->priceWon))
        return shell_.ShowOneButtonPopUp(refusal->title, refusal->text);
    buyFromStore(*product);
}

// Ends the offer before the clock does, and hideBadge() stops the countdown so that it cannot end
// the offer a second time.
void TimedOffer::SuccessPurchase() {
    shell_.moneyChanged();
    endChance();
    hideBadge();
    shell_.ShowOneButtonPopUp(kPurchaseComplete.title, kPurchaseComplete.text);
    sounds_.play("fanfare_small");
}

}  // namespace darov
