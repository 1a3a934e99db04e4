#include "core/game_scene.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "core/account_sign_in.h"
#include "core/engine_ports.h"
#include "core/game_manager.h"
#include "core/saves_waiting_dialog.h"
#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/app.h"
#include "platform/backend_client.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/game_screens.h"

namespace catcorp {
namespace {

constexpr double kBootMinimumSeconds = 2.75;

bool WaitingForBackend(ServerLogin::Stage stage) {
    return stage == ServerLogin::Stage::LoggingIn ||
           stage == ServerLogin::Stage::FetchingUserData || stage == ServerLogin::Stage::TimeSync;
}

// One run of the game scene: its interface, its state and its login road. Rebuilt whole when
// the scene is reloaded.
struct GameRun {
    GameRun(Engine& engine, GameServices services)
        : screen(engine),
          gm([&] {
              services.view = &screen;
              return services;
          }()),
          login(gm, engine.loop()) {
        screen.Build(gm, login);
    }
    GameScreens screen;
    GameManager gm;
    ServerLogin login;
};

class GameSceneHost final : public Component {
  public:
    GameSceneHost(Engine& engine, const AppOptions& options)
        : engine_(engine),
          languageForced_(options.language.has_value()),
          headless_(options.headless),
          prefs_(engine.preferences()),
          files_(engine.dataDir()),
          analytics_(engine.analytics()) {
        // The host made the backend from its flags and environment; without one the road
        // stops at the loading-failure panel, and the engine has logged why.
        backend_ = engine.backend();
        if (backend_ != nullptr) {
            signIn_ = std::make_unique<AccountSignInDialog>(*backend_);
        }
    }

    ~GameSceneHost() override { run_.reset(); }

    void StartBoot() {
        Node& canvas = engine_.scene().canvasRoot();
        boot_ = &ui::Fill(canvas, "Boot");
        ui::Background(*boot_, "Boot/background");
        Node& logo = ui::Place(*boot_, "Logo", {0.5f, 0.6f}, {720, 720});
        ui::Picture(logo, "Boot/logo");
        ui::PinToMiddle(logo, {0.5f, 0.6f});
        Text& version = ui::Label(*boot_, "Version", {0.5f, 0.06f}, {600, 60},
                                  "v" + DeviceInfo::appVersion(), 32, true);
        ui::PinToSafeArea(version.node(), {0.5f, 0.06f});
        Node& gauge = ui::Place(*boot_, "Gauge", {0.5f, 0.26f}, {720, 52});
        ui::PinToMiddle(gauge, {0.5f, 0.26f});
        ui::Picture(gauge, "Common/gauge-bg");
        bootFill_ = &ui::Picture(ui::Fill(gauge, "Fill"), "Common/gauge-fill");
        bootFill_->setFillAmount(0.0f);
        engine_.device().setKeepScreenAwake(true);
        if (headless_) {
            // Headless frames run back to back, far faster than a device draws them, while the
            // backend answers in real time. While an answer is awaited, each frame lasts at
            // least a millisecond so that game-time limits stay meaningful.
            engine_.loop().onUpdate([this](double) {
                if (run_ != nullptr && BackendBusy()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        }

        engine_.loop().after(0.1, [this] {
            bootStart_ = engine_.loop().time();
            // The game scene is made now, hidden, and shown once the boot time has passed.
            MakeRun();
            run_->screen.root().setActive(false);
            bootUpdate_ = engine_.loop().onUpdate([this](double) { BootFrame(); });
        });
    }

    void Pause(bool paused) {
        if (run_ != nullptr && boot_ == nullptr) {
            run_->login.OnApplicationPause(paused);
        }
    }

    // False when saves still wait for the server.
    bool Quit() {
        if (run_ != nullptr) {
            return run_->gm.OnApplicationQuit();
        }
        return true;
    }

  private:
    void BootFrame() {
        double elapsed = engine_.loop().time() - bootStart_;
        // Loading is done the moment the scene is made; the gauge still shows the boot time.
        float progress = 0.9f;
        float shown = std::min(1.0f, static_cast<float>(elapsed / kBootMinimumSeconds));
        bootFill_->setFillAmount(std::max(progress * 0.5f * shown, 0.5f * shown));
        if (elapsed <= kBootMinimumSeconds) {
            return;
        }
        engine_.loop().cancel(bootUpdate_);
        boot_->destroy();
        boot_ = nullptr;
        run_->screen.root().setActive(true);
        run_->gm.Start();
    }

    // Something the player waits for is on its way to or from the backend.
    bool BackendBusy() const {
        return WaitingForBackend(run_->login.stage()) || run_->login.is_google_login ||
               (signIn_ != nullptr && signIn_->busy()) ||
               (backend_ != nullptr && backend_->pendingWrites() > 0);
    }

    void MakeRun() {
        GameServices services;
        services.backend = backend_;
        services.prefs = &prefs_;
        services.files = &files_;
        services.analytics = &analytics_;
        services.clock = &engine_.clock();
        services.accountSignIn = signIn_.get();
        services.audio = &engine_.audio();
        services.loop = &engine_.loop();
        services.random = &engine_.random();
        DeviceInfo& device = engine_.device();
        services.device = DeviceFacts{device.deviceId(), device.operatingSystem(), device.model(),
                                      device.systemLanguage(), DeviceInfo::appVersion()};
        run_ = std::make_unique<GameRun>(engine_, services);
        run_->screen.languageForced = languageForced_;
        run_->screen.onQuit = [this] {
            if (!Quit() && !quitWarned_) {
                // The player hears that the progress waits on the device, then the game ends.
                quitWarned_ = true;
                run_->screen.ShowMessage(SavesWaitingDialog([this] { engine_.requestQuit(); }));
                return;
            }
            engine_.requestQuit();
        };
        run_->screen.onReload = [this] {
            // Not from inside the handler that asked: the run is replaced on the next frame.
            engine_.loop().after(0.0, [this] { Reload(); });
        };
        run_->screen.onReloadSignedIn = [this](const std::string& playerId) {
            engine_.loop().after(0.0, [this, playerId] { Reload(playerId); });
        };
        if (signIn_ != nullptr) {
            signIn_->SetDialog(run_->screen.signInDialog());
        }
    }

    // `signedInPlayer`: the linked account whose session the new run takes over.
    void Reload(const std::string& signedInPlayer = {}) {
        if (run_ != nullptr) {
            run_->screen.Destroy();
            run_.reset();
        }
        MakeRun();
        run_->login.SignedInPlayerId = signedInPlayer;
        run_->gm.Start();
    }

    Engine& engine_;
    bool languageForced_;
    bool headless_;
    EnginePreferences prefs_;
    DataFolderFiles files_;
    EngineAnalytics analytics_;
    backend::BackendClient* backend_ = nullptr;
    std::unique_ptr<AccountSignInDialog> signIn_;
    std::unique_ptr<GameRun> run_;
    bool quitWarned_ = false;
    Node* boot_ = nullptr;
    Image* bootFill_ = nullptr;
    double bootStart_ = 0;
    LoopHandle bootUpdate_;
};

GameSceneHost* FindHost(Engine& engine) {
    Node* node = engine.scene().canvasRoot().find("GameHost");
    return node != nullptr ? node->get<GameSceneHost>() : nullptr;
}

}  // namespace

void buildGameScene(Engine& engine, const AppOptions& options) {
    Node& node = engine.scene().canvasRoot().createChild("GameHost");
    GameSceneHost& host = node.add<GameSceneHost>(engine, options);
    host.StartBoot();
}

void notifyGamePause(Engine& engine, bool paused) {
    if (GameSceneHost* host = FindHost(engine)) {
        host->Pause(paused);
    }
}

void notifyGameQuit(Engine& engine) {
    if (GameSceneHost* host = FindHost(engine)) {
        host->Quit();
    }
}

}  // namespace catcorp
