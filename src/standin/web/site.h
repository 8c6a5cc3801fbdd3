#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/date_time.h"

namespace darov::standin {

/// Every HTTP peer of the client, on one loopback port and on threads of its own. Those threads never touch the game:
/// it asks what has happened.
class Site {
public:
    /// Throws if the port is taken. Port 0 picks a free one.
    Site(int port, const std::string& assetDirectory, const std::string& photoDirectory);
    ~Site();

    int port() const;

    /// The time with the local offset already added.
    void setLocalTime(DateTime time);
    /// Whether the relay has confirmed a code since the last call.
    bool takeVerification();
    /// The id of the photo uploaded since the last call.
    std::optional<std::string> takeUpload();
    /// The one account is whoever signs in, so its photo follows it to a new id.
    void carryPhoto(const std::string& from, const std::string& to);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace darov::standin
