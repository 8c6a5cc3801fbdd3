#pragma once

#include <map>
#include <mutex>
#include <string>

namespace darov {

/// The player's stored choices: one file, rewritten whole on every change. Safe from any thread.
class Preferences {
public:
    /// A damaged file is set aside. With an empty `directory` nothing is stored.
    explicit Preferences(const std::string& directory);

    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    void save();

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool reportedUnwritable_ = false;
};

/// The host's.
Preferences& preferences();

}  // namespace darov
