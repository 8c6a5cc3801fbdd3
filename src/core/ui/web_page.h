#pragma once

#include <memory>

#include "core/ui/pop_up.h"

namespace darov {

class WebView;

/// An in-app web page under a title bar with a close button.
class WebPage : public PopUp {
public:
    WebPage();
    ~WebPage() override;

    void show(std::string title, const std::string& url);
    void close() override;

private:
    Ref<Label> heading_;
    std::unique_ptr<WebView> webView_;
};

}  // namespace darov
