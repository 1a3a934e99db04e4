#pragma once

#include "platform/host_only.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/script/script.h"
#include "platform/sdl/app_runner.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/sdl_display.h"

// The program around the engine: it makes the display (window or headless), wires SDL's
// audio, pictures and fonts into the engine, builds the first scene and runs frames. In a
// window it sleeps in SDL_WaitEventTimeout until input arrives, a timer is due or something
// animates, so a still screen costs next to nothing; frames are capped at 60 a second.
namespace catcorp::sdl {

class AppHost {
  public:
    // Null with `error` set when there is no display to draw on.
    static std::unique_ptr<AppHost> create(const AppOptions& options, std::string& error);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    Engine& engine() { return *engine_; }
    SdlDisplay& display() { return *display_; }
    const AppOptions& options() const { return options_; }

    // Builds the scene, then runs until the player quits or the script ends; tells the game
    // when it is paused, resumed and about to quit.
    RunResult run(const AppHooks& hooks);

    // Frames at which a window may sleep when nothing moves, seconds (timers and the game's
    // per-frame checks, such as the midnight reset, still run this often).
    static constexpr double kIdleTick = 0.25;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The picture on the window's title bar and task bar.
    static constexpr const char* kWindowIcon = "Common/loading-cat";

  private:
    explicit AppHost(AppOptions options) : options_(std::move(options)) {}
    RunResult runScript();
    RunResult runWindow();
    RunResult runHeadlessFrames();
    // Handles one SDL event; true when it gave the game something to react to.
    bool handle(const SDL_Event& e, bool& running);
    // One frame of the engine, with the renderer following the language.
    void frame(double dt);
    void syncLanguage();
    void setWindowIcon();
    void setPaused(bool paused);

    friend RunResult runApp(const AppOptions& options, const AppHooks& hooks);

    AppOptions options_;
    // The options' script, read and checked before the display was made (runApp).
    std::optional<ScriptParseResult> script_;
    std::unique_ptr<SdlDisplay> display_;  // outlives the engine, which only points at it
    std::unique_ptr<Engine> engine_;
    InputMapper mapper_;
    bool sdlStarted_ = false;
    AppHooks hooks_;
    bool paused_ = false;
    double quitMs_ = 0;  // how long the game's quit hook took
};

}  // namespace catcorp::sdl
