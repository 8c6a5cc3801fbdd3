#pragma once

#include <memory>
#include <string>

#include "platform/device/web_view.h"
#include "platform/scene/label.h"

namespace darov {

/// An in-app web page: the device's web view under a title bar. Its scene handles the back key and the pause.
class WebPage {
public:
    /// `onClose` is the bar's close button.
    WebPage(const Ref<Node>& parent, Action onClose);

    void open(const std::string& url, std::string title);
    void close();
    bool isOpen() const { return webView_ != nullptr; }

private:
    Ref<Node> bar_;
    Ref<Label> title_;
    std::unique_ptr<WebView> webView_;
};

}  // namespace darov
