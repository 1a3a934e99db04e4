#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

namespace catcorp {

class Clock;

// Named events (no parameters), one JSON object a line in <data dir>/analytics.jsonl:
// {"event":"tutorial_complete","utc_ms":1767225600000}
// Failing to write is logged once and never stops the game.
class AnalyticsLogger {
  public:
    AnalyticsLogger(std::filesystem::path file, const Clock& clock);
    virtual ~AnalyticsLogger() = default;

    virtual void logEvent(std::string_view name);
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    const Clock& clock_;
    std::mutex mutex_;
    bool reportedFailure_ = false;
};

}  // namespace catcorp
