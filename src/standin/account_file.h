#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/date_time.h"
#include "standin/account.h"

namespace darov::standin {

/// The account on disk. It counts as kept only once a write has succeeded; a failed write is tried again.
class AccountFile {
public:
    static constexpr double kRetrySeconds = 10;

    /// An empty path keeps nothing. `onLoss` hears the path when a write first fails, and again only after one has
    /// succeeded since.
    AccountFile(std::string path, std::function<void(const std::string&)> onLoss);

    /// A new account if there is no file, or if it is damaged; a damaged one is set aside.
    Account load();
    /// Writes `account` if it differs from what is on disk. After a failure the next try waits kRetrySeconds, unless
    /// there is no `now`: on closing there is no later.
    void save(const Account& account, std::optional<DateTime> now);

private:
    std::string path_;
    std::function<void(const std::string&)> onLoss_;
    Account onDisk_;
    std::optional<DateTime> retryAt_;
    bool failing_ = false;
};

}  // namespace darov::standin
