#pragma once

#include <vector>

#include "platform/device/browser.h"
#include "platform/device/local/local_service.h"

namespace darov {

/// The desktop's own browser and mail program. Under a script nothing is started.
class LocalBrowser : public Browser, public LocalService {
public:
    void open(const std::string& url) override;

    std::vector<std::string> opened;
};

}  // namespace darov
