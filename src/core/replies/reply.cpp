#include "core/replies/reply.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/host/text.h"

namespace darov {
namespace {

constexpr std::size_t kMaxDepth = 64;

enum class Kind { Null, Scalar, Object, Array };

/// A stretch of Tree::characters.
struct Slice {
    std::size_t start = 0;
    std::size_t size = 0;
};

struct Value {
    Kind kind;
    Slice key;
    Slice text;
    /// The index of the first value that is not inside this one.
    std::size_t end;
};

/// Values in the order of the text, each followed by those inside it. Being flat, it needs few allocations and no
/// recursion.
struct Tree {
    std::string_view operator[](Slice slice) const { return {characters.data() + slice.start, slice.size}; }

    std::vector<Value> values;
    std::string characters;
};

/// Takes the parser's events; returning false stops it.
class TreeBuilder {
public:
    explicit TreeBuilder(Tree& tree) : tree_(tree) {}

    bool null() { return add(Kind::Null); }
    bool boolean(bool value) { return add(Kind::Scalar, value ? "True" : "False"); }
    bool number_integer(std::int64_t value) { return add(Kind::Scalar, fmt::format_int(value).c_str()); }
    bool number_unsigned(std::uint64_t value) { return add(Kind::Scalar, fmt::format_int(value).c_str()); }
    bool number_float(double, const std::string& written) { return add(Kind::Scalar, written); }
    bool string(const std::string& value) { return add(Kind::Scalar, value); }
    bool binary(const nlohmann::json::binary_t&) { return false; }

    bool key(const std::string& name) {
        key_ = keep(name);
        return true;
    }

    bool start_object(std::size_t) { return open(Kind::Object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Kind::Array); }
    bool end_array() { return close(); }

    // The parser's message quotes the text, which may hold a room's password, so it goes nowhere.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    Slice keep(std::string_view text) {
        const Slice slice{tree_.characters.size(), text.size()};
        tree_.characters += text;
        return slice;
    }

    bool add(Kind kind, std::string_view text = {}) {
        tree_.values.push_back({kind, key_, keep(text), tree_.values.size() + 1});
        return true;
    }

    bool open(Kind kind) {
        open_.push_back(tree_.values.size());
        return open_.size() <= kMaxDepth && add(kind);
    }

    bool close() {
        tree_.values[open_.back()].end = tree_.values.size();
        open_.pop_back();
        return true;
    }

    Tree& tree_;
    Slice key_;
    std::vector<std::size_t> open_;
};

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, [](char c, char letter) { return (c | 0x20) == letter; });
}

}  // namespace

struct Reply::Document : Tree {};

ReplyError::ReplyError(std::string_view key, std::string_view problem)
    : std::runtime_error(fmt::format("\"{}\" {}", key, problem)) {}

std::optional<Reply> Reply::parse(std::string_view json) {
    auto document = std::make_shared<Document>();
    document->characters.reserve(json.size());
    document->values.reserve(64);
    TreeBuilder builder(*document);
    if (!nlohmann::json::sax_parse(json, &builder) || document->values[0].kind != Kind::Object) return std::nullopt;
    return Reply(std::move(document), 0);
}

bool Reply::has(std::string_view key) const {
    return find(key).has_value();
}

std::string Reply::text(std::string_view key) const {
    return std::string(scalar(key));
}

std::string Reply::textOr(std::string_view key, std::string_view fallback) const {
    return std::string(has(key) ? scalar(key) : fallback);
}

int Reply::int32(std::string_view key) const {
    if (const auto value = parseInteger<int>(scalar(key))) return *value;
    throw ReplyError(key, "is not a 32-bit integer");
}

std::int64_t Reply::int64(std::string_view key) const {
    if (const auto value = parseInteger<std::int64_t>(scalar(key))) return *value;
    throw ReplyError(key, "is not a 64-bit integer");
}

bool Reply::boolean(std::string_view key) const {
    const std::string_view word = trimmed(scalar(key));
    if (equalsIgnoringCase(word, "true")) return true;
    if (equalsIgnoringCase(word, "false")) return false;
    throw ReplyError(key, "is not true or false");
}

// Times may come with a fraction or an exponent. A double holds every millisecond of the calendar exactly.
DateTime Reply::time(std::string_view key) const {
    const std::string_view number = trimmed(scalar(key));
    const char* last = number.data() + number.size();
    double milliseconds = 0;
    const auto [end, error] = std::from_chars(number.data(), last, milliseconds);
    if (error != std::errc{} || end != last || !(std::abs(milliseconds) < 0x1p63))
        throw ReplyError(key, "is not a time");
    return DateTime::fromEpochMilliseconds(static_cast<std::int64_t>(milliseconds));
}

Reply Reply::object(std::string_view key) const {
    const std::size_t index = require(key);
    if (document_->values[index].kind != Kind::Object) throw ReplyError(key, "is not an object");
    return {document_, index};
}

std::vector<Reply> Reply::rows(std::string_view key) const {
    const auto& values = document_->values;
    const std::size_t array = require(key);
    if (values[array].kind != Kind::Array) throw ReplyError(key, "is not an array");

    std::vector<Reply> objects;
    for (std::size_t index = array + 1; index < values[array].end; index = values[index].end) {
        if (values[index].kind != Kind::Object) throw ReplyError(key, "holds something other than objects");
        objects.push_back({document_, index});
    }
    return objects;
}

std::optional<std::size_t> Reply::find(std::string_view key) const {
    const auto& values = document_->values;
    for (std::size_t index = index_ + 1; index < values[index_].end; index = values[index].end)
        if (values[index].kind != Kind::Null && (*document_)[values[index].key] == key) return index;
    return std::nullopt;
}

std::size_t Reply::require(std::string_view key) const {
    if (const auto index = find(key)) return *index;
    throw ReplyError(key, "is missing");
}

std::string_view Reply::scalar(std::string_view key) const {
    const Value& value = document_->values[require(key)];
    if (value.kind != Kind::Scalar) throw ReplyError(key, "is not a single value");
    return (*document_)[value.text];
}

}  // namespace darov
