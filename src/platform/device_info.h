#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace catcorp {

class Preferences;

// Facts about the device the game runs on. The device id is made once (128 random bits as 32
// hex digits) and kept in <data dir>/device_id, so a guest account survives restarts. It is the
// only key to a guest's company, so a second copy lives in the preferences (and so in their
// backup): a device_id file that is missing, empty, cut short or garbage is restored from a
// copy, the damaged file kept aside as device_id.damaged, never overwritten. Only when no copy
// can be read does a new id (a new guest player) start, and that is logged.
class DeviceInfo {
  public:
    // The preference that holds the second copy.
    static constexpr const char* kPreferenceKey = "device.id";

    // `copies`: the preferences holding the second copy (may be null: the file alone).
    // `randomHex` makes a new id when none is stored; the default uses std::random_device.
    explicit DeviceInfo(std::filesystem::path dataDir, Preferences* copies = nullptr,
                        std::function<std::string()> randomHex = {});

    // Reads, restores or creates the id. Logs and keeps an in-memory id if the file cannot be
    // written.
    const std::string& deviceId();
    std::string model() const;            // e.g. the machine's product name, else "Desktop"
    std::string operatingSystem() const;  // e.g. "Linux 6.1.0"
    // Two-letter code of the system language from the environment ("ko" when unknown).
    std::string systemLanguage() const;
    static std::string appVersion();  // the build's version

    // Asks the window to keep the screen on (idle games sit open for hours). The window reads
    // the flag each frame.
    void setKeepScreenAwake(bool awake) { keepAwake_ = awake; }
    bool keepScreenAwake() const { return keepAwake_; }

    // Makes 32 random hex digits.
    static std::string randomHexId();

  private:
    // A readable copy in the preferences or their backup, else empty.
    std::string copyFromPreferences() const;
    void storeCopies(bool fileIsGood);

    std::filesystem::path dataDir_;
    Preferences* copies_ = nullptr;
    std::function<std::string()> randomHex_;
    std::string id_;
    bool keepAwake_ = true;
};

// Picks the system language code from environment-style values ("ko_KR.UTF-8" -> "ko").
std::string languageCodeFromLocale(std::string_view locale);

}  // namespace catcorp
