#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/display.h"
#include "platform/gallery.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/main_loop.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/scene/scene.h"
#include "platform/tween.h"

namespace catcorp {

namespace backend {
class BackendClient;
}

// Makes the backend client on first use; on failure returns null and says why in `error`.
using BackendMaker = std::function<std::unique_ptr<backend::BackendClient>(std::string& error)>;

struct EngineConfig {
    // The user's data folder: preferences, device id, analytics, saved files. Created if missing.
    std::filesystem::path dataDir;
    // Folder of the language tables; empty = <assets dir>/lang of the build.
    std::filesystem::path languageDir;
    // Forces the language (the --lang flag); otherwise the game chooses (from preferences or
    // the system language).
    std::optional<Language> language;
    // Seed of the engine's random generator (the --seed flag); nullopt = from the device.
    std::optional<std::uint64_t> seed;
    // The clock; null = the system clock. Pass a ManualClock for tests and scripts.
    std::unique_ptr<Clock> clock;
};

// Everything the game runs on, in one place: the clock, the loop, the scene with its two
// spaces, input, tweens, preferences, localisation, device facts, analytics and the service
// interfaces. The window layer (or a test) builds one, attaches what it has (display, audio,
// assets, text measurer, ads...) and calls frame() once per frame. Services that are not
// attached have quiet stand-ins: silent audio, file-based assets, recorded notifications,
// local adverts and a folder gallery.
class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of dt seconds: clock, display size, input dispatch, loop (posted work,
    // fixed steps, updates, timers), tweens, component updates, saving changed preferences,
    // then drawing when something changed or moves. Returns true when it drew.
    bool frame(double dt);
    // Forces the next frame to draw (the window was exposed, resized...).
    void requestRedraw() { scene_.markDirty(); }
    bool needsRedraw() const;

    // --- parts
    Clock& clock() { return *clock_; }
    // The manual clock when one was configured, else null.
    ManualClock* manualClock() const { return manualClock_; }
    MainLoop& loop() { return loop_; }
    MainThreadQueue& queue() { return loop_.queue(); }
    Scene& scene() { return scene_; }
    Camera& camera() { return scene_.camera(); }
    Input& input() { return input_; }
    Tweener& tweens() { return tweens_; }
    Preferences& preferences() { return *preferences_; }
    Localization& localization() { return localization_; }
    DeviceInfo& device() { return *device_; }
    AnalyticsLogger& analytics() { return *analytics_; }
    std::mt19937_64& random() { return random_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const AssetPaths& assetPaths() const { return assetPaths_; }

    // --- services (attach replaces the stand-in; the engine owns what it is given)
    AudioOutput& audio() { return *audio_; }
    void attachAudio(std::unique_ptr<AudioOutput> audio);
    AssetLoader& assets() { return *assets_; }
    void attachAssets(std::unique_ptr<AssetLoader> assets);
    TextMeasurer& textMeasurer() { return *measurer_; }
    void attachTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
    RewardedAds& ads() { return *ads_; }
    void attachAds(std::unique_ptr<RewardedAds> ads);
    LocalNotifications& notifications() { return *notifications_; }
    void attachNotifications(std::unique_ptr<LocalNotifications> notifications);
    Gallery& gallery() { return *gallery_; }
    void attachGallery(std::unique_ptr<Gallery> gallery);
    // The backend client, made by the host from its flags and environment (the game never
    // chooses its server itself). Made on first use, so a scene that never asks opens no save.
    void attachBackend(BackendMaker make);
    // Null when no maker was attached or it failed; backendError() then says why.
    backend::BackendClient* backend();
    const std::string& backendError() const { return backendError_; }
    // The display is not owned (the window outlives the engine's frames); null detaches.
    Display* display() const { return display_; }
    void attachDisplay(Display* display);

    // --- lifetime
    // The game asks to quit (the quit button); the host ends its loop when it sees this.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The host reports the application going to the background (paused = true) and coming back.
    // Listeners run at once, on the game thread, only when the state really changes.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    LoopHandle onPauseChanged(std::function<void(bool paused)> listener);
    // Runs once before the host exits (after the last frame): quit listeners, then the
    // preferences are saved. The host calls it; later calls do nothing.
    void shutdown();
    LoopHandle onQuit(std::function<void()> listener);
    void removeListener(LoopHandle handle);
    std::uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    void syncDisplay();
    void syncTextInput();

    std::filesystem::path dataDir_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    MainLoop loop_;
    // After the loop (its answers are posted there) and before the scene (whose game holds it).
    std::unique_ptr<backend::BackendClient> backend_;
    BackendMaker backendMaker_;
    std::string backendError_;
    Scene scene_;
    Input input_;
    Tweener tweens_;
    Localization localization_;
    AssetPaths assetPaths_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<DeviceInfo> device_;
    std::unique_ptr<AnalyticsLogger> analytics_;
    std::mt19937_64 random_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<AssetLoader> assets_;
    std::unique_ptr<TextMeasurer> measurer_;
    std::unique_ptr<RewardedAds> ads_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<Gallery> gallery_;
    Display* display_ = nullptr;
    Vec2 lastWindow_;
    Rect lastSafeArea_;
    bool lastKeepAwake_ = false;
    bool keepAwakeSent_ = false;
    bool textInputSent_ = false;
    bool lastTextInput_ = false;
    Rect lastTextInputArea_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    std::uint64_t nextListener_ = 1;
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> pauseListeners_;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> quitListeners_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace catcorp
