/*
 * Makes a fresh folder and catches the log for one test, and turns the errors left at the end into
 * a failure. The log and the error list share a mutex between the log callback and the methods
 * that read or take them. A test that expects errors must take them before it ends.
 */
#include "support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/host/log.h"
#include "platform/host/text.h"

namespace darov {

TestEnvironment::TestEnvironment() : dataDir_(std::filesystem::temp_directory_path() / "darov-test-XXXXXX") {
    // mkdtemp replaces the six X in place, so dataDir_ then holds the real, unique name.
    if (!mkdtemp(dataDir_.data())) throw std::runtime_error("cannot make " + dataDir_);
    redirectLog([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        log_.append(line).push_back('\n');
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
}

TestEnvironment::~TestEnvironment() {
    // The callback holds this, so it is detached before the members are read without the lock and
    // destroyed.
    redirectLog({});
    EXPECT_THAT(errors_, testing::IsEmpty());
    constexpr std::size_t kShownOnFailure = 3000;
    if (HasFailure())
        fmt::print("The log ends:\n{}", log_.substr(log_.size() - std::min(log_.size(), kShownOnFailure)));
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

std::string TestEnvironment::logText() const {
    const std::scoped_lock lock(mutex_);
    return log_;
}

std::vector<std::string> TestEnvironment::takeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

int numberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return parseInteger<int>(value ? value : "").value_or(fallback);
}

std::vector<int> TestEnvironment::takeBreaches() {
    const std::scoped_lock lock(mutex_);
    std::vector<int> codes;
    std::erase_if(errors_, [&](const std::string& error) {
        static const std::regex kBreach(R"(^stand-in: request (-?\d+) breaks the rule)");
        std::smatch match;
        if (!std::regex_search(error, match, kBreach)) return false;
        codes.push_back(std::stoi(match[1]));
        return true;
    });
    return codes;
}

}  // namespace darov
