#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace darov::standin {

/// The profile photos. Safe from any thread.
class Album {
public:
    /// Without a directory only the latest photo is kept.
    explicit Album(std::string directory) : directory_(std::move(directory)) {}

    [[nodiscard]] bool store(const std::string& id, const std::string& png);
    std::optional<std::string> find(const std::string& id);
    /// The id of the photo stored since the last call.
    std::optional<std::string> takeUpload();
    /// Gives a new id the photo of the old one, unless it has one of its own.
    void carryOver(const std::string& from, const std::string& to);

private:
    std::string pathOf(const std::string& id) const;

    const std::string directory_;
    std::mutex mutex_;
    std::string latestId_;
    std::string latestPng_;
    bool unreported_ = false;
};

}  // namespace darov::standin
