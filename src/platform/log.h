#pragma once

#include <functional>
#include <string_view>

namespace catcorp {

enum class LogLevel { Debug, Info, Warning, Error };

const char* toString(LogLevel level);

// One line of the game's log: a level, the area that speaks ("prefs", "lang", "loop", ...) and
// the message. Thread-safe. By default lines go to stderr; tests and the script driver install
// their own sink to look at what was said.
void logLine(LogLevel level, std::string_view area, std::string_view message);

using LogSink = std::function<void(LogLevel, std::string_view area, std::string_view message)>;

// Replaces the sink; returns the previous one so a test can put it back. An empty sink
// restores the stderr default.
LogSink setLogSink(LogSink sink);

// Lines below this level are dropped before they reach the sink (default: Info).
void setMinimumLogLevel(LogLevel level);

inline void logDebug(std::string_view area, std::string_view m) {
    logLine(LogLevel::Debug, area, m);
}
inline void logInfo(std::string_view area, std::string_view m) {
    logLine(LogLevel::Info, area, m);
}
inline void logWarning(std::string_view area, std::string_view m) {
    logLine(LogLevel::Warning, area, m);
}
inline void logError(std::string_view area, std::string_view m) {
    logLine(LogLevel::Error, area, m);
}

}  // namespace catcorp
