/*
 * Appends each event with its time as one JSON line, opening the file anew for every call and
 * holding a mutex while writing.
 */
#include "platform/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"

namespace catcorp {

AnalyticsLogger::AnalyticsLogger(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock) {}

void AnalyticsLogger::logEvent(std::string_view name) {
    nlohmann::json line = {{"event", std::string(name)}, {"utc_ms", clock_.utcNowMs()}};
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // A bare file name has no folder to make. An error here is not checked, as the write below
    // then fails and is reported.
    if (!file_.parent_path().empty())
        std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    out.flush();
    // Checked after the flush, since buffered output can fail as late as that.
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        logError("analytics", "cannot write " + file_.string());
    }
}

}  // namespace catcorp
