#pragma once

#include "core/screens/purchase_screen.h"
#include "lobby/lobby_shell.h"
#include "lobby/offer/offer_view.h"

namespace darov {

/// The special chance that the server grants for a while: its badge, its countdown and its purchase.
class TimedOffer : public Behaviour, public PurchaseScreen {
public:
    TimedOffer(LobbyShell& shell, const Ref<Node>& anchor);

    /// After the server has said whether there is a chance.
    void refresh();
    void SuccessPurchase() override;

private:
    Sequence SetTimeRemaining_ChanceInShop();
    Sequence StarPurchaseChanceAni();
    void hideBadge();

    void ShowShopChancePopUp();
    void CloseShopChancePopUp();
    void OkayShopChancePopUp();

    LobbyShell& shell_;
    OfferView view_;
    EffectPlayer sounds_;
};

}  // namespace darov
