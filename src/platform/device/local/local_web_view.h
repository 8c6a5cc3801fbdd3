#pragma once

#include <memory>

#include "platform/device/web_view.h"

namespace darov {

/// Shows the fetched page's text on scrolling paper.
std::unique_ptr<WebView> makeLocalWebView(float top);

}  // namespace darov
