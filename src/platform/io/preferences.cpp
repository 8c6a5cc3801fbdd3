/*
 * Keeps text values in a map in memory and mirrors them to a JSON file. The constructor loads the
 * map, reads are answered from memory, and a call that changes the map rewrites the file through
 * save(). One mutex guards both the map and the writing. Integers are stored as text and pass
 * through the string methods.
 */
#include "platform/io/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/text.h"
#include "platform/io/files.h"

namespace darov {

Preferences::Preferences(const std::string& directory) {
    if (directory.empty()) return;
    path_ = directory + "/preferences.json";
    const auto stored = readFile(path_);
    if (!stored) return;
    try {
        nlohmann::json::parse(*stored).get_to(values_);
    } catch (const nlohmann::json::exception&) {
        // Valid JSON of the wrong shape lands here too, so whatever was read is dropped. path_
        // stays set, and the next change writes a new file.
        values_.clear();
        setAside(path_);
    }
}

int Preferences::getInt(std::string_view key, int fallback) const {
    // No lock here: getString() takes the mutex, which is not recursive.
    return parseInteger<int>(getString(key)).value_or(fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool Preferences::has(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return values_.contains(key);
}

void Preferences::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new key is saved even when its value is empty, hence the test of `added`.
    if (!added && entry->second == value) return;
    entry->second = value;
    save();
}

void Preferences::remove(std::string_view key) {
    const std::scoped_lock lock(mutex_);
    if (values_.erase(std::string(key)) > 0) save();
}

// The caller holds mutex_.
void Preferences::save() {
    if (path_.empty()) return;
    // Bytes that are not UTF-8 are replaced; by default dump() would throw on them.
    const auto text = nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Only the first failed write is logged.
    if (!replaceFile(path_, text) && !std::exchange(reportedUnwritable_, true)) {
        logWarning("cannot write {}; choices last only for this run", path_);
    }
}

Preferences& preferences() {
    return host().preferences();
}

}  // namespace darov
