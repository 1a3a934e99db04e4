#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace catcorp {

// Facts about the device the game runs on. The device id is made once (128 random bits as 32
// hex digits) and kept in <data dir>/device_id, so a guest account survives restarts.
class DeviceInfo {
  public:
    // `randomHex` makes a new id when none is stored; the default uses std::random_device.
    explicit DeviceInfo(std::filesystem::path dataDir, std::function<std::string()> randomHex = {});

    // Reads or creates the id. Logs and keeps an in-memory id if the file cannot be written.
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
    std::filesystem::path dataDir_;
    std::function<std::string()> randomHex_;
    std::string id_;
    bool keepAwake_ = true;
};

// Picks the system language code from environment-style values ("ko_KR.UTF-8" -> "ko").
std::string languageCodeFromLocale(std::string_view locale);

}  // namespace catcorp
