/*
 * Runs the shop screen: builds the view, switches tabs, sends earned points on and turns the
 * server's answers into pop-ups and sounds. The view and the canOut flag live in shop_, which
 * checkout_ and offers_ hold by reference, so it has to be constructed before them. While a
 * limited offer's order is out, canOut is false and the back key does nothing; SuccessPurchase and
 * the failure handlers set it again.
 */
#include "account/shop/shop_manager.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/device/devices.h"
#include "platform/device/rewarded_offers.h"
#include "platform/host/host.h"

namespace darov {

ShopManager::ShopManager()
    : shop_{buildShopView(content, popUps, Darov::Instance().IsShopSaleEvent,
                          chanceGoods(Darov::Instance().chance_type_InShop))} {
    const ShopView& view = shop_.view;
    const auto bindTab = [this](const Ref<Button>& control, const char* action, ShopTab tab) {
        control.onTap({action, [this, tab] { select(tab); }});
    };
    bindTab(view.page(ShopTab::Diamonds).tab, "Select_Dia", ShopTab::Diamonds);
    bindTab(view.page(ShopTab::Items).tab, "Select_Item", ShopTab::Items);
    bindTab(view.page(ShopTab::StarChips).tab, "Select_Star", ShopTab::StarChips);
    bindTab(view.page(ShopTab::Membership).tab, "Select_Class", ShopTab::Membership);
    bindTab(view.page(ShopTab::Limited).tab, "Select_Limit", ShopTab::Limited);
    // The balances in the wallet are shortcuts to the tabs; gold has no tab of its own and opens
    // Items.
    bindTab(view.bar.wallet->cash, "TouchCash", ShopTab::Diamonds);
    bindTab(view.bar.wallet->gold, "TouchGold", ShopTab::Items);
    bindTab(view.bar.wallet->starChip, "TouchStarChip", ShopTab::StarChips);

    view.bar.back.onTap(BIND(ClickBack));
    view.freeMoney.onTap(BIND(ShowFreeMoneyOffers));
    view.oneButtonPopUp->onClose(BIND(CloseOneButtonPopUp));
}

void ShopManager::start() {
    // Both registrations come before the send below, so that a reply finds this screen.
    ParseCode::Instance().shopcontroller = this;
    ParseCode::Instance().purchase = this;
    announceFirstPurchase();
    openFirstTab();
    notices.showHeld();
    playSceneMusic(SceneMusic::Main);
    offers_.setLimit();
    send(MakeCode::sendCode_Zero());
    // Until this fires, the back key is ignored.
    after(0.1, [this] { isUpdate = true; });
}

void ShopManager::announceFirstPurchase() {
    constexpr prefs::Flag kAnnounced{"first_purchase", false};
    // The flag is stored before the pop-up is shown, so the notice comes up once. While
    // first_purchase is false the flag stays unset, and the notice can still appear on a later
    // visit.
    if (!User::Instance().first_purchase || kAnnounced.on()) return;
    kAnnounced.set(true);
    shop_.ShowOnoButtonPopUp({"최초 다이아 구매 1+1 이벤트",
                              "1회에 한하여 다이아가 두 배로 지급됩니다.\n스페셜 구매는 해당 이벤트에서 제외됩니다."});
}

void ShopManager::openFirstTab() {
    // A reference, so the reset at the end clears the shared request and it is not served twice.
    // The default case returns early and leaves the value as it was.
    int& wanted = Darov::Instance().whereGoShop;
    switch (wanted) {
        case kShopItemTab: select(ShopTab::Items); break;
        case kShopStarChipTab: select(ShopTab::StarChips); break;
        case kShopDiamondTab: select(ShopTab::Diamonds); break;
        default: return select(ShopTab::Diamonds);
    }
    wanted = 0;
}

void ShopManager::select(ShopTab tab) {
    playButtonSound();
    showShopPage(shop_.view, tab);
}

void ShopManager::onBackWithoutPopUp() {
    if (isUpdate && shop_.canOut) ClickBack();
}

void ShopManager::ClickBack() {
    playButtonSound();
    loadScene(SceneId::Lobby);
}

void ShopManager::ShowFreeMoneyOffers() {
    playButtonSound();
    host().devices().rewardedOffers().show({this, [this](int points) { CheckTnkPoint(points); }});
}

void ShopManager::CheckTnkPoint(int points) {
    // A point is worth 1만.
    if (points > 0) send(MakeCode::RequestTnkAsset(fmt::format("{}0000", points)));
}

void ShopManager::SuccessTnkPoint() {
    sounds_.play("coin_shower");
    shop_.ShowOnoButtonPopUp({"무료 머니 받기", "수신함으로 지급되었습니다."});
}

void ShopManager::FailTnkPoint() {
    shop_.ShowOnoButtonPopUp(
        {"무료 머니 실패", "무료 머니 받기 중 오류가 발생했습니다.\n고객센터를 통해 문의해 주세요."});
}

void ShopManager::SuccessPurchase() {
    shop_.canOut = true;
    shop_.view.bar.wallet->refresh();
    // Fills the cards again, so that counts and sold-out covers follow the list that ParseCode now
    // holds.
    offers_.setLimit();

    shop_.ShowOnoButtonPopUp(kPurchaseComplete);
    // Closing the pop-up clears whatever is left of the confetti.
    shop_.view.confetti->play();
    sounds_.play("fanfare_small");
}

void ShopManager::Fail_9012() {
    refuse({"구매 실패", "구매가 완료되지 않았습니다.\n잠시 후 이용 바랍니다."});
}

void ShopManager::Fail_9013() {
    refuse({"VIP", "이미 VIP 입니다.\n남은 기간이 10일 이하일 때\n재구매 가능합니다."});
}

void ShopManager::Fail_9014() {
    refuse({"RVIP", "이미 RVIP 입니다.\n남은 기간이 10일 이하일 때\n재구매 가능합니다."});
}

void ShopManager::Fail_9015() {
    refuse({"RVIP", "이미 RVIP 입니다.\nRVIP는 VIP 상품 구매가 불가능 합니다."});
}

void ShopManager::refuse(const ShopMessage& reason) {
    // Without this the back key would stay locked after a failed order. The Fail handlers all pass
    // through here.
    shop_.canOut = true;
    shop_.ShowOnoButtonPopUp(reason);
    sounds_.play("fail");
}

void ShopManager::CloseOneButtonPopUp() {
    playButtonSound();
    shop_.view.confetti->clear();
    shop_.view.oneButtonPopUp->close();
}

}  // namespace darov
