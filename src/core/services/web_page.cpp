#include "core/services/web_page.h"

#include "platform/device/devices.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"

namespace darov {
namespace {

constexpr float kBarHeight = 80;
/// Above any pop-up: the web view covers those too, so its close button must stay in reach.
constexpr float kBarDepth = 10'000;

}  // namespace

WebPage::WebPage(const Ref<Node>& parent, Action onClose)
    : bar_(parent->add<Sprite>("panel_bar").sized(kDesignSize.x, kBarHeight)) {
    bar_.at(0, (kDesignSize.y - kBarHeight) / 2).atDepth(kBarDepth).named("WebViewPanel").blocking().hidden();
    title_ = bar_->add<Label>("", TextStyle{.size = 32, .color = palette::kGold, .font = Font::Heavy}).at(0, 4);
    bar_->add<Button>("button_close").at(590, 4).onTap(std::move(onClose));
}

void WebPage::open(const std::string& url, std::string title) {
    title_->setText(std::move(title));
    bar_->show();
    webView_ = host().devices().makeWebView(kBarHeight);
    webView_->load(url);
}

void WebPage::close() {
    webView_.reset();
    bar_->hide();
}

}  // namespace darov
