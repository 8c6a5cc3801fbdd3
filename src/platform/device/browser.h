#pragma once

#include <string>

namespace darov {

class Browser {
public:
    virtual ~Browser() = default;

    /// Hands an http, https or mailto address to the system; any other is refused.
    virtual void open(const std::string& url) = 0;
};

}  // namespace darov
