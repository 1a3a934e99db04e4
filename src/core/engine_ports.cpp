/*
 * Forwards the core's preference, file and analytics calls to the platform's services. The
 * preference and analytics classes pass calls straight through, while the file writer also
 * prepares its folder and turns a failure text into a log line and a false result.
 */
#include "core/engine_ports.h"

#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace catcorp {

bool EnginePreferences::HasKey(std::string_view key) const {
    return prefs_.has(key);
}
int EnginePreferences::GetInt(std::string_view key, int fallback) const {
    return prefs_.getInt(key, fallback);
}
std::string EnginePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return prefs_.getString(key, fallback);
}
void EnginePreferences::SetInt(std::string_view key, int value) {
    prefs_.setInt(key, value);
}
void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    prefs_.setString(key, value);
}
void EnginePreferences::DeleteKey(std::string_view key) {
    prefs_.remove(key);
}
void EnginePreferences::Save() {
    prefs_.save();
}

bool DataFolderFiles::WriteText(std::string_view fileName, std::string_view text) {
    std::error_code ec;
    // Makes the folder if it is not there yet. The error code is not looked at: when the folder
    // cannot be made, the write below fails and is reported.
    std::filesystem::create_directories(folder_, ec);
    std::string failure = writeFileAtomically(folder_ / std::string(fileName), text);
    if (!failure.empty()) {
        logError("game", "writing " + std::string(fileName) + " failed: " + failure);
        return false;
    }
    return true;
}

void EngineAnalytics::LogEvent(std::string_view name) {
    logger_.logEvent(name);
}

}  // namespace catcorp
