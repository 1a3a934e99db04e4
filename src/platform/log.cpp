/*
 * Filters log lines by level, then hands them to the installed sink or writes them to stderr. One
 * mutex guards both the sink and the output, while the level is atomic and is read without it.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace catcorp {
namespace {

// A function-local static is built on first use, so logging also works while other static objects
// are being initialised.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::atomic<int>& minimumLevel() {
    static std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    return level;
}

}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void logLine(LogLevel level, std::string_view area, std::string_view message) {
    if (static_cast<int>(level) < minimumLevel().load())
        return;
    std::lock_guard lock(sinkMutex());
    // The sink runs with the mutex held, so it must not log or replace the sink itself: std::mutex
    // is not recursive.
    if (auto& sink = currentSink()) {
        sink(level, area, message);
        return;
    }
    std::string line = std::string("[") + toString(level) + "] " + std::string(area) + ": " +
                       std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setMinimumLogLevel(LogLevel level) {
    minimumLevel() = static_cast<int>(level);
}

}  // namespace catcorp
