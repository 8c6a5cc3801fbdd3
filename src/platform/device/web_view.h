#pragma once

#include <string>

namespace darov {

/// A web page over the game. It shows for as long as it exists.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
};

}  // namespace darov
