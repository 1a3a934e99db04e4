/*
 * Builds the engine's parts and drives them one frame at a time. The constructor fills the audio,
 * asset, text, advert, notification and gallery slots with local implementations, and the attach
 * calls swap in what the host provides, ignoring null for these owned services. Each frame passes
 * time and input through the loop, the tweens and the scene, saves changed preferences, and draws
 * only if a display is attached and something needs redrawing. Values sent to the display are
 * remembered, so unchanged ones are not sent again.
 */
#include "platform/engine.h"

#include <system_error>
#include <utility>

#include "platform/backend_client.h"
#include "platform/log.h"

namespace catcorp {

namespace fs = std::filesystem;

Engine::Engine(EngineConfig config) : dataDir_(std::move(config.dataDir)) {
    if (dataDir_.empty())
        dataDir_ = fs::current_path() / "catcorp-data";
    // With an error code the call reports a file system failure instead of throwing it, so an
    // unusable folder is logged and construction goes on.
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec)
        logError("engine", "cannot create data folder " + dataDir_.string() + ": " + ec.message());

    clock_ = config.clock ? std::move(config.clock) : std::make_unique<SystemClock>();
    manualClock_ = dynamic_cast<ManualClock*>(clock_.get());

    preferences_ = std::make_unique<Preferences>(dataDir_ / "prefs.json");
    preferences_->load();
    // The preferences are loaded by now, so DeviceInfo gets a pointer to filled ones; being
    // declared earlier, they also outlive it.
    device_ = std::make_unique<DeviceInfo>(dataDir_, preferences_.get());
    analytics_ = std::make_unique<AnalyticsLogger>(dataDir_ / "analytics.jsonl", *clock_);

    fs::path langDir = config.languageDir;
    if (langDir.empty()) {
        if (auto p = assetPaths_.file("lang/ko.json"))
            langDir = p->parent_path();
    }
    if (!langDir.empty())
        localization_.loadDirectory(langDir);
    if (config.language)
        localization_.setLanguage(*config.language);
    scene_.setLocalization(&localization_);

    random_.seed(config.seed ? *config.seed : std::random_device{}());

    auto post = [this](std::function<void()> f) { loop_.queue().post(std::move(f)); };
    audio_ = std::make_unique<SilentAudioOutput>();
    assets_ = std::make_unique<FileAssetLoader>(assetPaths_, post);
    measurer_ = std::make_unique<ApproximateTextMeasurer>();
    ads_ = std::make_unique<LocalRewardedAds>(post);
    notifications_ = std::make_unique<RecordedNotifications>();
    gallery_ = std::make_unique<FolderGallery>(dataDir_ / "Gallery", post);
}

Engine::~Engine() {
    // Whatever the game changed in its last frame is kept.
    preferences_->save();
}

void Engine::attachBackend(BackendMaker make) {
    backend_.reset();
    backendError_.clear();
    backendMaker_ = std::move(make);
}

backend::BackendClient* Engine::backend() {
    if (backend_ == nullptr && backendMaker_) {
        // The maker is taken out before it runs, so a failed attempt is not repeated: later calls
        // return null and keep the same error until attachBackend supplies another maker.
        BackendMaker make = std::exchange(backendMaker_, nullptr);
        backend_ = make(backendError_);
        if (backend_ == nullptr) {
            if (backendError_.empty()) {
                backendError_ = "the backend client could not be made";
            }
            logError("engine", "no backend: " + backendError_);
        }
    }
    return backend_.get();
}

void Engine::attachAudio(std::unique_ptr<AudioOutput> audio) {
    if (audio)
        audio_ = std::move(audio);
}
void Engine::attachAssets(std::unique_ptr<AssetLoader> assets) {
    if (assets)
        assets_ = std::move(assets);
}
void Engine::attachTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    if (measurer)
        measurer_ = std::move(measurer);
}
void Engine::attachAds(std::unique_ptr<RewardedAds> ads) {
    if (ads)
        ads_ = std::move(ads);
}
void Engine::attachNotifications(std::unique_ptr<LocalNotifications> notifications) {
    if (notifications)
        notifications_ = std::move(notifications);
}
void Engine::attachGallery(std::unique_ptr<Gallery> gallery) {
    if (gallery)
        gallery_ = std::move(gallery);
}

void Engine::attachDisplay(Display* display) {
    display_ = display;
    // A new display has been told nothing, so both flags are cleared to send it the awake and
    // keyboard states even when they equal the last values sent.
    keepAwakeSent_ = false;
    textInputSent_ = false;
    syncDisplay();
    syncTextInput();
    scene_.markDirty();
}

void Engine::syncDisplay() {
    if (!display_)
        return;
    Vec2 size = display_->size();
    Rect safe = display_->safeArea();
    if (!(size == lastWindow_) || !(safe == lastSafeArea_)) {
        lastWindow_ = size;
        lastSafeArea_ = safe;
        scene_.setWindow(size, safe);
    }
    bool awake = device_->keepScreenAwake();
    if (!keepAwakeSent_ || awake != lastKeepAwake_) {
        display_->setKeepScreenAwake(awake);
        lastKeepAwake_ = awake;
        keepAwakeSent_ = true;
    }
}

// The keyboard follows the focus of the text fields: asked for when a field gains it, put
// away when it is lost, told again when the field moves. Sent at once after attaching, so a
// window that takes text by default stops until a field wants it.
void Engine::syncTextInput() {
    if (!display_)
        return;
    bool active = scene_.textInputActive();
    Rect area = active ? scene_.textInputArea() : Rect{};
    if (textInputSent_ && active == lastTextInput_ && area == lastTextInputArea_)
        return;
    display_->setTextInput(active, area);
    lastTextInput_ = active;
    lastTextInputArea_ = area;
    textInputSent_ = true;
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    if (paused)
        preferences_->save();          // the system may end a paused game without warning
    auto listeners = pauseListeners_;  // a listener may add or remove listeners
    // The copy is what gets walked, so a listener removed during this round may still be called,
    // and one added waits for the next change.
    for (auto& [id, f] : listeners) {
        if (f)
            f(paused);
    }
    if (!paused)
        scene_.markDirty();  // the window's contents may be gone after a pause
}

LoopHandle Engine::onPauseChanged(std::function<void(bool)> listener) {
    pauseListeners_.emplace_back(nextListener_, std::move(listener));
    // One counter numbers both lists, so an id is unique across them: a pause listener may get 1
    // and the next quit listener 2. removeListener can therefore search both lists by id alone.
    return LoopHandle{nextListener_++};
}

LoopHandle Engine::onQuit(std::function<void()> listener) {
    quitListeners_.emplace_back(nextListener_, std::move(listener));
    return LoopHandle{nextListener_++};
}

void Engine::removeListener(LoopHandle handle) {
    std::erase_if(pauseListeners_, [&](const auto& l) { return l.first == handle.id; });
    std::erase_if(quitListeners_, [&](const auto& l) { return l.first == handle.id; });
}

void Engine::shutdown() {
    if (shutDown_)
        return;
    // Set before the listeners run, so one that calls shutdown again returns at once instead of
    // starting a second round.
    shutDown_ = true;
    auto listeners = quitListeners_;
    for (auto& [id, f] : listeners) {
        if (f)
            f();
    }
    preferences_->save();
}

bool Engine::needsRedraw() const {
    return scene_.needsRedraw() || tweens_.runningCount() > 0;
}

bool Engine::frame(double dt) {
    if (dt < 0.0)
        dt = 0.0;
    clock_->beginFrame(dt);
    // The size is synced before input is dispatched, so events meet the current window size.
    syncDisplay();

    for (const InputEvent& e : input_.beginFrame())
        scene_.dispatch(e);
    loop_.tick(dt);
    tweens_.update(dt);
    scene_.update(dt);
    // Comes after dispatch and update, so a focus change made in this frame reaches the display in
    // the same frame.
    syncTextInput();

    if (preferences_->dirty())
        preferences_->save();

    // Without a display everything above has still advanced, and the scene is not marked drawn.
    if (!display_ || !needsRedraw())
        return false;
    DrawList list = scene_.buildDrawList();
    // Mark before drawing: changes made while the renderer works belong to the next frame.
    scene_.markDrawn();
    display_->render(list, scene_.canvas().viewport());
    ++framesDrawn_;
    return true;
}

}  // namespace catcorp
