/*
 * Writes each line under one lock, to the sink if one is set and otherwise to standard error
 * through spdlog.
 */
#include "platform/host/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace darov {
namespace {

struct Log {
    std::mutex mutex;
    std::function<void(LogLevel, std::string_view)> sink;
    // This kind of sink does no locking of its own and relies on the mutex above.
    spdlog::logger console{"darov", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Log& theLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum consoleLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        // The lock is held during the call, so a sink must not log or redirect the log itself.
        log.sink(level, line);
    } else {
        log.console.log(consoleLevel(level), line);
    }
}

void redirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.sink = std::move(sink);
}

void guarded(std::string_view what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        // Only exceptions derived from std::exception end here; others pass to the caller.
        logError("{} failed: {}", what, failure.what());
    }
}

}  // namespace darov
