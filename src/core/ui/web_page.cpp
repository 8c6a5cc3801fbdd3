/*
 * Lays a device's web view under a bar with a heading and a close button; show makes and loads a
 * new view each time, and close destroys it.
 */
#include "core/ui/web_page.h"

#include "core/ui/top_bar.h"
#include "platform/device/devices.h"
#include "platform/device/web_view.h"
#include "platform/host/host.h"

namespace darov {

WebPage::WebPage() : PopUp({.panel = ""}) {
    name = "webPage";
    body()
        ->add<Sprite>("panel_bar")
        .sized(kDesignSize.x, kTopBarHeight)
        .at(0, kTopBarY)
        .anchored(edge::kTop)
        .spanning(Span::Width);
    heading_ = body()->add<Label>("", style::title()).at(0, kTopBarY + 2).sized(900, 0).anchored(edge::kTop);
    closeButton().at(kDesignSize.x / 2 - 46, kTopBarY + 2).anchored(edge::kTopRight);
}

// Defined here, where WebView is a complete type, because the unique_ptr needs that to delete it.
WebPage::~WebPage() = default;

void WebPage::show(std::string title, const std::string& url) {
    heading_->setText(std::move(title));
    webView_ = host().devices().makeWebView(kTopBarHeight);
    webView_->load(url);
    // The device shows its view at once, and the bar keeps it company.
    open();
    setIn(true);
}

void WebPage::close() {
    webView_.reset();
    setIn(false);
}

}  // namespace darov
