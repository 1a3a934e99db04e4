/*
 * Lets a warning through once per area and message pair, remembered for the whole run under a lock
 * that is released before logging.
 */
#include "platform/sdl/sdl_log.h"

#include <mutex>
#include <set>
#include <string>

namespace catcorp::sdl {

void logWarningOnce(std::string_view area, std::string_view message) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    {
        std::lock_guard lock(mutex);
        if (!seen.insert(std::string(area) + "\n" + std::string(message)).second) {
            return;
        }
    }
    catcorp::logWarning(area, message);
}

}  // namespace catcorp::sdl
