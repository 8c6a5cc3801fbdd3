/*
 * Runs a script of one command per line and answers each with one line of JSON. runCommands()
 * wraps the line in Words, from which carryOut() takes the arguments for the matching Driver call.
 * Leftover words are rejected before the Driver acts. Bad arguments and failed actions both arrive
 * as exceptions, which become an answer with the error, and the next line still runs.
 */
#include "app/driver_commands.h"

#include <iostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"
#include "platform/host/text.h"

namespace darov {
namespace {

using Json = nlohmann::ordered_json;

// Keeps frame counts in range: 1e7 seconds at 60 frames each make 6e8, which still fits a 32-bit
// long.
constexpr double kLargestNumber = 1e7;

/// What is left of a command's line.
class Words {
public:
    // Only views the line, which has to outlive this object and the words taken from it.
    explicit Words(std::string_view line) : rest_(trimmed(line)) {}

    bool empty() const { return rest_.empty(); }

    std::string_view word() {
        if (empty()) throw DriverError("an argument is missing");
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = trimmed(rest_.substr(first.size()));
        return first;
    }

    std::string_view rest() {
        if (empty()) throw DriverError("an argument is missing");
        return std::exchange(rest_, {});
    }

    double number() {
        const std::string_view text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end is compared so that "12px" fails instead of reading as 12. The negated
        // comparison also turns away NaN, for which a plain test for too large would be false.
        if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(value) <= kLargestNumber)) {
            throw DriverError(fmt::format("{} is not a number in range", text));
        }
        return value;
    }

    double seconds() {
        const double value = number();
        if (value < 0) throw DriverError("time cannot run backward");
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }

    /// Passes the last argument through, once it is known that nothing follows it.
    template <class T = int>
    T last(T value = {}) const {
        if (!empty()) throw DriverError(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    std::string_view rest_;
};

void dump(const Driver& driver, Json& answer) {
    answer["scene"] = host().sceneName();
    answer["missing"] = host().catalogue().missing();
    Json& nodes = answer["nodes"] = Json::array();
    for (const SeenNode& seen : driver.visibleNodes()) {
        const Rect& rect = seen.rect;
        nodes.push_back({{"name", seen.node->name},
                         {"action", seen.node->action},
                         {"sprite", seen.sprite},
                         {"text", seen.text},
                         {"rect",
                          {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size().x),
                           std::lround(rect.size().y)}}});
    }
}

void waitUntil(Driver& driver, Words words) {
    const std::string_view kind = words.word();
    if (kind == "text") return driver.untilText(words.rest());
    if (kind != "scene") throw DriverError("until takes \"scene\" or \"text\"");
    const std::string_view name = words.word();
    // The optional time is read before last() looks for leftovers. The text form has no such time,
    // because everything after the keyword belongs to the text.
    driver.untilScene(name, words.last(words.empty() ? Driver::kPatience : words.seconds()));
}

void tap(Driver& driver, Words words) {
    // Looks ahead on a copy, so that the words are still there to be read as a point. A single
    // word is a name, even "10", while "10 20" is a point.
    Words ahead = words;
    const std::string_view first = ahead.word();
    if (ahead.empty()) return driver.tap(first);
    driver.tapAt(words.last(words.point()));
}

void carryOut(Driver& driver, Words words, Json& answer) {
    const std::string_view command = words.word();
    if (command == "wait") return driver.wait(words.last(words.seconds()));
    if (command == "until") return waitUntil(driver, words);
    if (command == "tap") return tap(driver, words);
    if (command == "type") return driver.type(words.rest());
    if (command == "shot") return driver.shot(std::string(words.rest()));
    if (command == "drag") {
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        return driver.drag(from, to, words.last(words.seconds()));
    }

    void (Driver::*plain)() = nullptr;
    if (command == "back") plain = &Driver::back;
    if (command == "pause") plain = &Driver::pause;
    if (command == "resume") plain = &Driver::resume;
    if (!plain && command != "dump") throw DriverError(fmt::format("unknown command {}", command));
    // Checked once for dump and the three plain commands, none of which takes an argument.
    words.last();
    return plain ? (driver.*plain)() : dump(driver, answer);
}

}  // namespace

bool runCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        if (trimmed(line).empty()) continue;
        Json answer{{"ok", true}};
        try {
            carryOut(driver, Words(line), answer);
        } catch (const std::exception& failure) {
            // Replaces the whole answer, so nothing of a half-filled dump is left beside the
            // error.
            answer = {{"ok", false}, {"error", failure.what()}};
            allSucceeded = false;
        }
        // Invalid UTF-8 is replaced, since throwing here, outside the try, would end the run. The
        // flush lets a program that waits for each answer read it before it sends the next
        // command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

}  // namespace darov
