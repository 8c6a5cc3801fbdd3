#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/host/date_time.h"

namespace darov::standin {

/// The two pages of the adult verification. It sends no text message and keeps nobody's details. Safe from any thread.
class Relay {
public:
    void setLocalTime(DateTime time) { localMilliseconds_ = time.epochMilliseconds(); }

    /// Each returns the page's text.
    std::string sendCode(const std::string& name, const std::string& birthday, const std::string& phone);
    std::string confirm(const std::string& transaction, const std::string& phone, const std::string& code);

    bool takeVerification() { return verified_.exchange(false); }

private:
    std::atomic<std::int64_t> localMilliseconds_ = 0;
    std::atomic<bool> verified_ = false;
    std::mutex mutex_;
    int transactions_ = 0;
    /// Empty when no code is awaited.
    std::string transaction_;
    std::string phone_;
    int wrongCodes_ = 0;
};

}  // namespace darov::standin
