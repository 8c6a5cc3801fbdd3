#pragma once

#include "account/shop/purchase_rules.h"
#include "account/shop/shop_view.h"

namespace darov {

/// What the shop's features share.
struct ShopFloor {
    void ShowOnoButtonPopUp(const ShopMessage& message) const {
        view.oneButtonPopUp->show(message.title, message.text);
    }

    const ShopView view;
    /// The back key may leave: no order is waiting for the server's answer.
    bool canOut = true;
};

}  // namespace darov
