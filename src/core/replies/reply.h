#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/date_time.h"

namespace darov {

/// A member is missing or does not convert. The message names its key and never its value, so it is safe to log.
class ReplyError : public std::runtime_error {
public:
    ReplyError(std::string_view key, std::string_view problem);
};

/// A JSON object from a peer: a reply, one of its rows, or an HTTP page. Every value is read through its text, so 5
/// and "5" are the same; null counts as missing, and of two members with one key the first counts. The getters throw
/// ReplyError. Copies are cheap.
class Reply {
public:
    /// Nothing unless `json` is one JSON object of sensible depth.
    static std::optional<Reply> parse(std::string_view json);

    bool has(std::string_view key) const;

    std::string text(std::string_view key) const;
    std::string textOr(std::string_view key, std::string_view fallback) const;
    int int32(std::string_view key) const;
    std::int64_t int64(std::string_view key) const;
    /// "true" or "false" in any letter case.
    bool boolean(std::string_view key) const;
    /// From milliseconds since 1970.
    DateTime time(std::string_view key) const;

    Reply object(std::string_view key) const;
    /// An array of objects.
    std::vector<Reply> rows(std::string_view key) const;

private:
    struct Document;

    Reply(std::shared_ptr<const Document> document, std::size_t index)
        : document_(std::move(document)), index_(index) {}

    std::optional<std::size_t> find(std::string_view key) const;
    std::size_t require(std::string_view key) const;
    std::string_view scalar(std::string_view key) const;

    std::shared_ptr<const Document> document_;
    std::size_t index_;
};

}  // namespace darov
