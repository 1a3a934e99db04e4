#pragma once

// What the game core needs from the device, as narrow interfaces. The host wires them to the
// engine's services; tests give in-memory ones.

#include <functional>
#include <string>
#include <string_view>

namespace catcorp {

// Small values kept on the device between runs.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes the values to storage now.
    virtual void Save() = 0;
};

// The player's data folder on the device. The game writes copies of some documents here; it
// never reads them back. Returns false (and says why in the log) when the write failed.
class LocalDataFiles {
  public:
    virtual ~LocalDataFiles() = default;
    virtual bool WriteText(std::string_view fileName, std::string_view text) = 0;
};

// Named analytics events, without parameters.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name) = 0;
};

// The device facts the login sends.
struct DeviceFacts {
    std::string deviceId;
    std::string operatingSystem;
    std::string model;
    std::string systemLanguage;  // "English", "Korean", ...
    std::string appVersion;      // "1.1.3"
};

// The platform's account sign-in: authenticates the local user and yields a one-time server
// auth code, or fails. A failure whose reason is kSignInCancelled is the player's own choice.
inline constexpr const char* kSignInCancelled = "cancelled";

class AccountSignIn {
  public:
    virtual ~AccountSignIn() = default;
    virtual void Authenticate(std::function<void(const std::string& authCode)> onSuccess,
                              std::function<void(const std::string& reason)> onFailure) = 0;
    // A message (localisation key) the next sign-in shows the player when it opens: why they
    // are asked again.
    virtual void SetNotice(const std::string& /*messageKey*/) {}
    // The name of the account the last successful sign-in was to (shown in the settings of a
    // linked game); empty when the platform does not say.
    virtual std::string AccountName() const { return {}; }
};

}  // namespace catcorp
