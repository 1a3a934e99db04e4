/*
 * Installs itself as the log sink on construction and restores the previous sink on destruction,
 * so nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace catcorp::test {

// Collects log lines while alive (and keeps them off stderr).
class LogCapture {
  public:
    LogCapture() {
        previous_ = setLogSink([this](LogLevel level, std::string_view area, std::string_view m) {
            // The views are copied into strings, so stored lines don't depend on the caller's
            // buffers.
            lines.push_back({level, std::string(area), std::string(m)});
        });
    }
    ~LogCapture() { setLogSink(std::move(previous_)); }

    struct Line {
        LogLevel level;
        std::string area;
        std::string message;
    };
    std::vector<Line> lines;

    // Searches messages only; an area name isn't matched.
    std::size_t count(std::string_view needle) const {
        std::size_t n = 0;
        for (const auto& l : lines) {
            if (l.message.find(needle) != std::string::npos)
                ++n;
        }
        return n;
    }

  private:
    LogSink previous_;
};

}  // namespace catcorp::test
