#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace darov {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Safe from any thread.
void writeLog(LogLevel level, std::string_view line);

/// Sends the log to `sink` instead, or back to standard error when it is empty.
void redirectLog(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// The world misbehaved (a bad reply, a full disk) and the game goes on.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Our own code misbehaved. A test that logs one of these fails.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code so that an exception is logged instead of ending the program.
void guarded(std::string_view what, const std::function<void()>& work);

}  // namespace darov
