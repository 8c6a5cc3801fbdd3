/*
 * Carries a purchase from the tap on an item, through a confirming pop-up, to the store or the
 * server. The goods wait in chosen_ while a pop-up is open, and both pop-ups share ClickOkay_Btn,
 * so chosen_ must be set before either is shown. Diamond packs and the special chance are checked
 * against the monthly caps before the question; the balance is checked for all goods after OK.
 */
#include "account/shop/checkout.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/services/store.h"
#include "core/sound/sound.h"
#include "core/state/user.h"

namespace darov {

Checkout::Checkout(ShopFloor& shop) : shop_(shop) {
    const ShopView& view = shop_.view;
    for (const GoodsButton& row : view.diamonds) row.button.onTap(BIND(PurchaseDia, row.goods));
    for (const GoodsButton& row : view.cardBacks) row.button.onTap(BIND(PurchaseCard, row.goods));
    for (const GoodsButton& row : view.avatars) row.button.onTap(BIND(PurchaseProfile, row.goods));

    // Read once, so the passes keep the same handlers, at the normal or the event price, as long
    // as this object lives.
    const bool sale = Darov::Instance().IsShopSaleEvent;
    view.vip.onTap(sale ? BIND(PurchaseVip_Event) : BIND(PurchaseVip));
    view.rvip.onTap(sale ? BIND(PurchaseRVip_Event) : BIND(PurchaseRVip));

    view.purchasePopUp->ok.onTap(BIND(ClickOkay_Btn));
    view.purchasePopUp->onClose(BIND(ClosePurchasePopUp));
    view.twoButtonPopUp->ok.onTap(BIND(ClickOkay_Btn));
    view.twoButtonPopUp->onClose(BIND(CloseTwoButtonPopUp));

    // Without a chance button there is nothing to count down, and the footer is left as it is.
    if (!view.chance.button) return;
    view.chance.button.onTap(BIND(PurchaseSpecial));
    run(countDownChance());
}

Sequence Checkout::countDownChance() {
    const ChanceStrip strip = shop_.view.chance;
    // Checked anew on each frame, so the strip goes away both when the time runs out and when the
    // offer's type is set to 0. The footer then takes its turn.
    while (Darov::Instance().chance_type_InShop != 0 && chanceSecondsLeft() > 0) {
        strip.time->setText(chanceClockText());
        co_await nextFrame();
    }
    strip.button->hide();
    shop_.view.page(ShopTab::Diamonds).footer->show();
}

void Checkout::PurchaseDia(const Goods& pack) {
    playButtonSound();
    // On Google, a tap before the store is ready makes the sound and does nothing more.
    if (Darov::Instance().IsGoogle && !InAppPurchaser::Instance().IsInitialized()) return;
    askWithinCaps(pack);
}

void Checkout::PurchaseSpecial() {
    playButtonSound();
    // The offer may be gone by the time of the tap; then no goods come back and no pop-up opens.
    if (const auto chance = chanceGoods(Darov::Instance().chance_type_InShop)) askWithinCaps(*chance);
}

void Checkout::choose(const Goods& goods) {
    playButtonSound();
    ShowPurchasePopUp(goods);
}

// A VIP player is first told that the rest of the daily VIP payments will be lost; everybody else
// gets the ordinary question.
void Checkout::chooseRvip(bool atEventPrice) {
    const Goods rvip = passGoods(Pass::Rvip, atEventPrice);
    if (User::Instance().user_grade != kGradeVip) return choose(rvip);

    playButtonSound();
    // This path does not go through ShowPurchasePopUp, so it has to set the goods itself.
    // Otherwise OK would buy whatever was chosen before.
    chosen_ = rvip;
    shop_.view.twoButtonPopUp->show(
        "RVIP", fmt::format("RVIP 회원권 구매 시 기존 VIP 혜택\n(잔여 매일 지급 금액)은 사라집니다.\n"
                            "RVIP 30일 이용권을 {} 다이아로\n구매하시겠습니까 ? ",
                            rvip.price));
}

void Checkout::askWithinCaps(const Goods& goods) {
    if (const auto refusal = checkMonthlyCaps(User::Instance(), goods.price)) return shop_.ShowOnoButtonPopUp(*refusal);
    ShowPurchasePopUp(goods);
}

void Checkout::ShowPurchasePopUp(const Goods& goods) {
    chosen_ = goods;
    shop_.view.purchasePopUp->showpiece->present(goods.picture, goods.glow, goods.periodBadge);
    shop_.view.purchasePopUp->show("상품 구매", goods.prompt);
}

void Checkout::ClickOkay_Btn() {
    // OK may have come from either pop-up, so both are dismissed.
    shop_.view.purchasePopUp->setIn(false);
    shop_.view.twoButtonPopUp->setIn(false);

    const auto refusal = checkBalance(User::Instance(), chosen_.currency, chosen_.price);
    // The store tells nobody of a cancelled payment, so a pack paid there is not waited for. The special chance is,
    // for the rest of the visit unless its answer comes: the back key stays with the shop, the back button does not.
    shop_.canOut = refusal || (chosen_.storeProduct && !chosen_.isChance);
    // Comes after canOut is set, so a refused purchase leaves the way out open.
    if (refusal) return shop_.ShowOnoButtonPopUp(*refusal);

    // Goods with a store product are paid for in the store; the rest go to the server as a
    // purchase request.
    if (chosen_.storeProduct) return buyFromStore(*chosen_.storeProduct);
    send(MakeCode::SendPurchaseItem(chosen_.pid, chosen_.item, chosen_.onSale));
}

void Checkout::ClosePurchasePopUp() {
    playButtonSound();
    shop_.view.purchasePopUp->close();
}

void Checkout::CloseTwoButtonPopUp() {
    playButtonSound();
    shop_.view.twoButtonPopUp->close();
}

}  // namespace darov
