/*
 * Builds the bar across the top of a scene: addTopBarPanel makes the bare strip, and addTopBar
 * puts the back button, the title and, on request, the wallet on it.
 */
#include "core/ui/top_bar.h"

#include "core/ui/theme.h"

namespace darov {

Ref<Sprite> addTopBarPanel(const Ref<Node>& parent) {
    return parent->add<Sprite>("panel_bar")
        .sized(kDesignSize.x, kTopBarHeight)
        .at(0, kTopBarY)
        .atDepth(50)
        .anchored(edge::kTop)
        .spanning(Span::Width)
        .blocking();
}

TopBar addTopBar(const Ref<Node>& parent, std::string title, bool withWallet) {
    // Children are placed from the bar's centre, so in the design's shape its ends lie at -kEdge
    // and kEdge.
    constexpr float kEdge = kDesignSize.x / 2;
    TopBar bar;
    bar.root = addTopBarPanel(parent);
    bar.back = bar.root->add<Button>("button_back").named("back").at(-kEdge + 46, 2).anchored(edge::kLeft);
    bar.back->pressScale = 1.2f;
    bar.root->add<Label>(std::move(title), style::title(54, Align::Left))
        .at(-kEdge + 92, 2)
        .sized(290, 0)
        .anchored(edge::kLeft);
    if (withWallet) {
        bar.wallet = bar.root->add<WalletBar>().at(kEdge - 16 - WalletBar::kWidth / 2, 2);
    }
    return bar;
}

}  // namespace darov
