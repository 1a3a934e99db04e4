#pragma once

// Small doubles for the game core's tests: an in-memory device (preferences, data folder,
// analytics), a view that remembers what it was told to show, and a backend made of the real
// client over the embedded server, optionally through the fault-injecting transport.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catcorp/server/http_server.h"
#include "catcorp/server/service.h"
#include "core/game_manager.h"
#include "core/game_ports.h"
#include "core/game_view.h"
#include "core/server_login.h"
#include "platform/backend/client.h"
#include "platform/backend/fault_transport.h"
#include "platform/backend/in_process_transport.h"
#include "platform/clock.h"
#include "platform/main_loop.h"

namespace catcorp::testing {

class MemoryPrefs final : public PreferenceStore {
  public:
    bool HasKey(std::string_view key) const override {
        return ints.count(std::string(key)) || texts.count(std::string(key));
    }
    int GetInt(std::string_view key, int fallback) const override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? fallback : it->second;
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string(fallback) : it->second;
    }
    void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        texts[std::string(key)] = std::string(value);
    }
    void DeleteKey(std::string_view key) override {
        ints.erase(std::string(key));
        texts.erase(std::string(key));
    }
    void Save() override { ++saves; }

    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    int saves = 0;
};

class MemoryFiles final : public LocalDataFiles {
  public:
    bool WriteText(std::string_view name, std::string_view text) override {
        files[std::string(name)] = std::string(text);
        return true;
    }
    std::map<std::string, std::string> files;
};

class MemoryAnalytics final : public AnalyticsSink {
  public:
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    std::vector<std::string> events;
};

// The screens as the logic drives them, remembered instead of drawn. Like the real panels it
// reads what a panel shows from the game's state when the panel is shown or refreshed, and it
// keeps isModal in step with the dialogs it shows, as the dialog stack does.
class RecordingView final : public GameView {
  public:
    void Watch(GameManager& game, ServerLogin& login) {
        gm_ = &game;
        login_ = &login;
        loadingEnded_ = game.events().subscribe<LoadingEnded>([this](const LoadingEnded& e) {
            if (!e.newCompany) {
                tutorial = gm_->CurrentTutorialNo;
            }
        });
    }

    void Show(std::string_view panel, bool show) override {
        if (show) {
            shownPanels.insert(std::string(panel));
            Refresh(panel);
        } else {
            shownPanels.erase(std::string(panel));
        }
        if (panel == "TermsDialog") {
            terms = show;
            termsEverShown = termsEverShown || show;
        } else if (panel == "LoadingPanel") {
            loadingPanel = show;
        } else if (panel == "PlayScreen") {
            playScreen = show;
        } else if (panel == "StoryPanel" && show) {
            ++stories;
        } else if (panel == "LoadingFailPanel") {
            failure = show;
        } else if (panel == "AccountChoiceDialog") {
            accountChoice = show;
        }
        SyncModal();
    }
    void Open(std::string_view panel) override { Show(panel, true); }
    bool IsShown(std::string_view panel) const override {
        return shownPanels.count(std::string(panel)) > 0;
    }
    void Refresh(std::string_view panel) override {
        if (panel == "TermsDialog" && gm_ != nullptr) {
            privacyMark = gm_->isPrivacyCheck == "true";
            termsMark = gm_->isUserCheck == "true";
        } else if (panel == "LoadingPanel" && login_ != nullptr) {
            gauge = login_->loading.LoadingSlider;
            gaugeText = login_->loading.LoadingText();
        } else if (panel == "SettingsPanel" && login_ != nullptr) {
            settingsId = "ID : " + login_->ServerLoginId;
        }
    }
    void ShowMessage(const Message& m) override {
        messages[m.name] = m;
        shownPanels.insert(m.name);
        auto arg = [&](std::size_t i) { return i < m.bodyArgs.size() ? m.bodyArgs[i] : ""; };
        if (m.name == "LoadingFailPanel") {
            failure = true;
            failureKey = m.bodyKey;
        } else if (m.name == "UpdateDialog") {
            updateRequired = arg(0);
            updateInstalled = arg(1);
        } else if (m.name == "MaintenanceDialog") {
            maintenance = true;
            maintenanceEnd = arg(0);
        } else if (m.name == "ErrorModal") {
            errors.push_back(m.bodyText);
        } else if (m.name == "AccountChoiceDialog") {
            accountChoice = true;
            accountChoiceCompany = arg(0);
        }
        SyncModal();
    }
    std::string Localize(const std::string& key) override { return key; }
    void ApplyLanguage(int) override {}
    void SetMusicPlaying(bool) override {}
    void ReloadScene() override { ++reloads; }
    void ReloadSceneSignedIn(const std::string& playerId) override {
        signedInReloads.push_back(playerId);
    }
    void QuitApplication() override { ++quits; }

    bool loadingPanel = false, failure = false, maintenance = false, terms = false;
    bool termsEverShown = false, privacyMark = false, termsMark = false, playScreen = false;
    float gauge = 0;
    std::string gaugeText, failureKey, updateRequired, updateInstalled, maintenanceEnd, settingsId;
    int stories = 0, tutorial = -1, reloads = 0, quits = 0;
    std::vector<std::string> errors;
    bool accountChoice = false;
    std::string accountChoiceCompany;
    std::vector<std::string> signedInReloads;
    std::set<std::string> shownPanels;
    std::map<std::string, Message> messages;

  private:
    // The layers of the start-up road are not modal; every dialog and message is.
    void SyncModal() {
        if (gm_ == nullptr) {
            return;
        }
        bool modal = false;
        for (const std::string& name : shownPanels) {
            modal =
                modal || (name != "LoadingPanel" && name != "PlayScreen" && name != "StoryPanel");
        }
        gm_->isModal = modal;
    }

    GameManager* gm_ = nullptr;
    ServerLogin* login_ = nullptr;
    EventBus::Subscription loadingEnded_;
};

inline std::filesystem::path FreshTempDir(const std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() /
               ("catcorp-core-" + name + "-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A server that is quick to run in tests: cheap password hashing and no sync on every commit.
inline server::Settings QuickServerSettings(
    const std::filesystem::path& dir, const std::function<void(server::Settings&)>& tune = {}) {
    server::Settings settings;
    settings.dataDir = dir.string();
    settings.pwhashOpsLimit = 1;
    settings.pwhashMemLimit = 8192;
    settings.durability = server::Durability::Normal;
    if (tune) {
        tune(settings);
    }
    return settings;
}

// The server on a local port, its address handed to the game in CATCORP_SERVER_URL as the
// game's own launch would find it.
class LocalHttpServer {
  public:
    LocalHttpServer() = default;
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() { stop(); }

    // Empty when the server is listening, else what went wrong.
    std::string start(const server::Settings& settings) {
        auto opened = server::Service::open(settings);
        if (!opened) {
            return "server did not open: " + opened.error().message;
        }
        service = std::shared_ptr<server::Service>(std::move(opened).value());
        http_ = std::make_unique<server::HttpServer>(*service);
        const server::Status listening = http_->start("127.0.0.1", 0);
        if (!listening.ok()) {
            return "server did not listen: " + listening.error().message;
        }
        const std::string url = "http://127.0.0.1:" + std::to_string(http_->port());
        setenv("CATCORP_SERVER_URL", url.c_str(), 1);
        return {};
    }

    // Idempotent.
    void stop() {
        unsetenv("CATCORP_SERVER_URL");
        if (http_) {
            http_->stop();
        }
        http_.reset();
        service.reset();
    }

    std::shared_ptr<server::Service> service;

  private:
    std::unique_ptr<server::HttpServer> http_;
};

// The embedded server in a temporary folder, reached by the real client.
class TestBackend {
  public:
    explicit TestBackend(MainThreadQueue& queue, std::function<void(server::Settings&)> tune = {})
        : dir_(FreshTempDir("backend")) {
        auto opened = server::Service::open(QuickServerSettings(dir_, tune));
        if (!opened) {
            throw std::runtime_error("server did not open: " + opened.error().message);
        }
        service_ = std::shared_ptr<server::Service>(std::move(opened).value());
        faults = std::make_shared<backend::FaultTransport>(
            std::make_shared<backend::InProcessTransport>(service_), 7);
        backend::ClientOptions options;
        options.backoff.initial = std::chrono::milliseconds(1);
        options.backoff.max = std::chrono::milliseconds(5);
        client = std::make_unique<backend::Client>(faults, queue, options);
    }
    ~TestBackend() {
        client.reset();
        service_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A second client of the same server (another device, or the next launch).
    std::unique_ptr<backend::Client> NewClient(MainThreadQueue& queue) {
        return std::make_unique<backend::Client>(faults, queue);
    }
    // A client as the game makes it, keeping its waiting saves in `journal`; a second one on
    // the same file is the next launch on the same device.
    std::unique_ptr<backend::Client> JournalClient(MainThreadQueue& queue,
                                                   const std::filesystem::path& journal) {
        backend::ClientOptions options;
        options.backoff.initial = std::chrono::milliseconds(1);
        options.backoff.max = std::chrono::milliseconds(5);
        options.journalFile = journal;
        return std::make_unique<backend::Client>(faults, queue, options);
    }
    const std::filesystem::path& dir() const { return dir_; }

    std::shared_ptr<backend::FaultTransport> faults;
    std::unique_ptr<backend::Client> client;

  private:
    std::filesystem::path dir_;
    std::shared_ptr<server::Service> service_;
};

// Runs the loop until `done` holds; a real-time guard turns a hang into a failure.
inline bool PumpUntil(MainLoop& loop, ManualClock& clock, const std::function<bool()>& done,
                      double frame = 0.05) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        clock.beginFrame(frame);
        loop.tick(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// One installation of the game: its preferences and data folder survive between runs.
struct Installation {
    MemoryPrefs prefs;
    MemoryFiles files;
    MemoryAnalytics analytics;
    DeviceFacts device{"device-0001", "Linux", "TestBox", "ko", "1.1.3"};
};

// One run of the game scene on an installation.
struct GameRun {
    GameRun(Installation& inst, backend::BackendClient& backend, ManualClock& clock, MainLoop& loop,
            AccountSignIn* signIn = nullptr)
        : gm(GameServices{&backend, &inst.prefs, &inst.files, &inst.analytics, &clock, &view,
                          signIn, inst.device}),
          login(gm, loop) {
        view.Watch(gm, login);
    }

    RecordingView view;
    GameManager gm;
    ServerLogin login;
};

}  // namespace catcorp::testing
