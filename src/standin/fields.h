#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace darov::standin {

class Fields;

/// A value in a reply, held as its JSON text.
class Value {
public:
    Value(bool flag) : json_(flag ? "true" : "false") {}
    Value(std::integral auto number) : json_(std::to_string(number)) {}
    Value(double number);
    Value(std::string_view text);
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const Fields& object);

    template <class Item>
    Value(const std::vector<Item>& items) : json_("[") {
        for (const Item& item : items) json_ += (json_.size() > 1 ? "," : "") + Value(item).json();
        json_ += ']';
    }

    const std::string& json() const { return json_; }

private:
    std::string json_;
};

/// The members of a reply, or of an object inside one: `{{"asset", money}, {"cd", std::vector{1, 103}}}`.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<std::pair<std::string_view, Value>> members);

    Fields& add(std::string_view key, const Value& value);
    Fields& add(const Fields& more);

    std::string json() const { return '{' + members_ + '}'; }

private:
    std::string members_;
};

}  // namespace darov::standin
