/*
 * Declares the adapters through which the core reaches preferences, data files and analytics, each
 * derived from a core interface. Two of them borrow a platform service by reference, while the
 * file adapter owns its folder path.
 */
#pragma once

// The core's device interfaces served by the engine's own services.

#include <filesystem>

#include "core/game_ports.h"

namespace catcorp {

// Forward declarations are enough because the adapters hold references only, so including this
// header does not pull in the definitions of these services.
class Preferences;
class AnalyticsLogger;

class EnginePreferences final : public PreferenceStore {
  public:
    // Borrows `prefs`, which must outlive this object.
    explicit EnginePreferences(Preferences& prefs) : prefs_(prefs) {}
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Save() override;

  private:
    Preferences& prefs_;
};

// Files in the player's data folder, each replaced whole and atomically.
class DataFolderFiles final : public LocalDataFiles {
  public:
    explicit DataFolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Returns false when the write failed; the reason goes to the log.
    bool WriteText(std::string_view fileName, std::string_view text) override;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

class EngineAnalytics final : public AnalyticsSink {
  public:
    explicit EngineAnalytics(AnalyticsLogger& logger) : logger_(logger) {}
    void LogEvent(std::string_view name) override;

  private:
    AnalyticsLogger& logger_;
};

}  // namespace catcorp
