#pragma once

#include "core/ui/wallet_bar.h"

namespace darov {

inline constexpr float kTopBarHeight = 80;
/// Of its centre.
inline constexpr float kTopBarY = (kDesignSize.y - kTopBarHeight) / 2;

struct TopBar {
    /// Its origin is the bar's centre.
    Ref<Node> root;
    Ref<Button> back;
    /// Empty in a bar without one.
    Ref<WalletBar> wallet;
};

/// The bare bar, across the window's top whatever its shape; its origin is the bar's centre.
Ref<Sprite> addTopBarPanel(const Ref<Node>& parent);

/// The bar across the top of a menu scene: the way back, the scene's name and the wallet.
TopBar addTopBar(const Ref<Node>& parent, std::string title, bool withWallet = true);

}  // namespace darov
