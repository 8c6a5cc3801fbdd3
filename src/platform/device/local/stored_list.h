#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/log.h"
#include "platform/io/preferences.h"

namespace darov {

/// Records kept as a JSON array under one key. Empty when there are none or they cannot be read.
template <class Record>
std::vector<Record> loadList(const Preferences& storage, std::string_view key) {
    try {
        return nlohmann::json::parse(storage.getString(key, "[]")).get<std::vector<Record>>();
    } catch (const nlohmann::json::exception&) {
        logWarning("the device's stored {} cannot be read", key);
        return {};
    }
}

template <class Record>
void saveList(Preferences& storage, std::string_view key, const std::vector<Record>& records) {
    storage.setString(key, nlohmann::json(records).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// Counts from 1 and goes on across runs.
inline int nextSerial(Preferences& storage, std::string_view key) {
    const int last = storage.getInt(key);
    const int next = last < 0 || last == std::numeric_limits<int>::max() ? 1 : last + 1;
    storage.setInt(key, next);
    return next;
}

}  // namespace darov
