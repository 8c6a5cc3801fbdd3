/*
 * Keeps the limited tab in step with the server's list: setLimit pours the list into numbered
 * slots, each with its own countdown, and a tap leads through the pop-up to an order. The tap
 * records the slot's index and the confirmation reads that slot again, so the checks use the offer
 * as it stands at that moment.
 */
#include "account/shop/limited_offers.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/sound/sound.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {

LimitedOffers::LimitedOffers(ShopFloor& shop) : shop_(shop) {
    for (std::size_t index = 0; index < kOfferSlots; ++index) {
        slots_[index].card = shop_.view.offers[index];
        slots_[index].card.button.onTap(BIND(Show_Purchase_Limit, index));
    }
    shop_.view.offerPopUp->ok.onTap(BIND(OkayPurchase_Limit_PopUp));
    shop_.view.offerPopUp->onClose(BIND(ClosePurchase_Limit_PopUp));
}

void LimitedOffers::setLimit() {
    int limit_count = 0;
    for (const ShopLimitData& offer : ParseCode::Instance().ShopLimitList) {
        // Offer numbers start at 1, so offer 1 goes to slot 0; a number outside the slots is
        // passed over.
        if (offer.num < 1 || offer.num > std::ssize(slots_)) continue;
        Slot& slot = slots_[static_cast<std::size_t>(offer.num - 1)];
        if (!slot.card.button) continue;
        fill(slot, offer);
        ++limit_count;
    }

    std::vector<Ref<Button>> cards;
    for (const Slot& slot : slots_) {
        // The filled mark is not reset, so an offer missing from a later list keeps its card and
        // its last data.
        if (slot.filled) {
            cards.push_back(slot.card.button);
        } else if (slot.card.button) {
            slot.card.button->destroy();
        }
    }
    const ShopPage& page = shop_.view.page(ShopTab::Limited);
    arrangeShelf(*page.shelf, cards);
    showShopTab(shop_.view, ShopTab::Limited, limit_count > 0);
    // With no offers the tab is hidden, so a player who is looking at its page is moved to the
    // diamonds.
    if (limit_count == 0 && page.root->visible) showShopPage(shop_.view, ShopTab::Diamonds);
}

void LimitedOffers::fill(Slot& slot, const ShopLimitData& offer) {
    slot.offer = offer;
    slot.filled = true;
    slot.card.title->setText(offer.title);
    slot.card.count->setText(offerCountText(offer));
    slot.card.price->setText(std::to_string(offer.price));
    slot.card.Limit_Cover->show(offer.now_count >= offer.max_count);
    // The old countdown writes the same label and flag, so it is stopped before the new one
    // starts.
    slot.countdown.stop();
    slot.countdown = run(SetTimeRemain_Limit(&slot));
}

// The coroutine keeps this pointer across its wait. The slots are a fixed array in the object, so
// the address holds as long as the object does.
Sequence LimitedOffers::SetTimeRemain_Limit(Slot* slot) {
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(secondsUntil(slot->offer.remain_time)));
    slot->limit_possible = true;
    co_await countDown(seconds, [slot](std::int64_t left) { slot->card.time->setText(offerTimeText(left)); });
    slot->limit_possible = false;
    slot->card.time->setText("판매 종료");
}

void LimitedOffers::Show_Purchase_Limit(std::size_t index) {
    playButtonSound();
    purchaseState_limit = index;
    const ShopLimitData& offer = slots_[index].offer;
    PurchasePopUp& popUp = *shop_.view.offerPopUp;
    presentOffer(*popUp.showpiece, offer.num);
    popUp.footnote->setText("*" + offerCountText(offer));
    popUp.show("한정 상품", offer.title + "을\n구매하시겠습니까?");
}

void LimitedOffers::OkayPurchase_Limit_PopUp() {
    shop_.view.offerPopUp->setIn(false);
    const Slot& slot = slots_[purchaseState_limit];
    const auto refusal = checkLimitedOffer(User::Instance(), slot.offer, slot.limit_possible);
    // A refusal leaves the back key free. An order locks it until SuccessPurchase or refuse in
    // ShopManager sets canOut again.
    shop_.canOut = refusal.has_value();
    if (refusal) return shop_.ShowOnoButtonPopUp(*refusal);

    send(MakeCode::SendPurchaseItem(fmt::format("e_card_{}", slot.offer.num), "7", false));
}

void LimitedOffers::ClosePurchase_Limit_PopUp() {
    playButtonSound();
    shop_.view.offerPopUp->close();
}

}  // namespace darov
