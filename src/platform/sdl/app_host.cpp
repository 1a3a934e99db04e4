#include "platform/sdl/app_host.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/backend/make_client.h"
#include "platform/log.h"
#include "platform/script/script_player.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/surface_pixels.h"
#include "platform/sdl/svg_raster.h"

namespace catcorp::sdl {
namespace {

// Game time in seconds of a headless run without a script: long enough for the boot scene.
constexpr double kHeadlessSecondsWithoutScript = 3.0;

// A headless run has no SDL event loop to turn SIGTERM or SIGINT into a quit: without a handler
// of its own the process would end on the spot, with the game's last saves unsent. The handler
// only raises a flag that the run's loop looks at between frames.
std::atomic<bool> gSignalled{false};

extern "C" void onTerminateSignal(int) {
    gSignalled.store(true);
}

void catchTerminateSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::signal(SIGTERM, onTerminateSignal);
        std::signal(SIGINT, onTerminateSignal);
    });
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

std::unique_ptr<AppHost> AppHost::create(const AppOptions& options, std::string& error) {
#ifdef __GLIBC__
    // Pictures are rasterised into buffers of megabytes that live for a moment. Left to itself
    // the allocator raises its threshold for mapping such buffers after the first is freed,
    // and later ones stay in the heap, which then never shrinks: fixed, every large buffer is
    // handed back to the system the moment it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    std::unique_ptr<AppHost> host(new AppHost(options));
    if (options.headless) {
        // A headless run is a test or a tool: it stays silent.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        catchTerminateSignals();
    }
    InputMapper::setHints();
    if (SDL_Init(options.headless ? 0 : SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    host->sdlStarted_ = true;

    EngineConfig config;
    config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    config.language = options.language;
    config.seed = options.seed;
    // Scripts and headless runs play on a clock that only moves with the frames, so waiting
    // minutes or jumping hours costs nothing.
    if (options.headless || !options.script.empty()) {
        config.clock = std::make_unique<ManualClock>();
    }
    auto engine = std::make_unique<Engine>(std::move(config));

    SdlDisplay::Config dc;
    dc.headless = options.headless;
    dc.width = options.width;
    dc.height = options.height;
    dc.drawOnDemand = true;  // headless: pixels only for screenshots
    dc.fitToScreen = !options.sizeGiven;
    host->display_ = SdlDisplay::create(dc, engine->assetPaths(), error);
    if (!host->display_) {
        return nullptr;
    }
    host->engine_ = std::move(engine);
    Engine& e = *host->engine_;
    e.attachDisplay(host->display_.get());
    e.attachAudio(std::make_unique<SdlAudio>(e.assetPaths()));
    MainThreadQueue* queue = &e.queue();
    e.attachAssets(std::make_unique<SdlAssetLoader>(
        e.assetPaths(), [queue](std::function<void()> f) { queue->post(std::move(f)); }));
    Localization* lang = &e.localization();
    e.attachTextMeasurer(std::make_unique<SdlTextMeasurer>([lang] { return lang->language(); }));
    // The backend the game plays against: --server, $CATCORP_SERVER_URL or its own.
    backend::attachHostBackend(e, options.serverUrl);
    int ww = 0, wh = 0, pw = 0, ph = 0;
    host->display_->windowSizes(ww, wh, pw, ph);
    host->mapper_.setWindowSize(ww, wh, pw, ph);
    host->setWindowIcon();
    return host;
}

AppHost::~AppHost() {
    const auto start = std::chrono::steady_clock::now();
    if (engine_) {
        engine_->attachDisplay(nullptr);
    }
    engine_.reset();
    const double engineMs = millisecondsSince(start);
    display_.reset();
    if (sdlStarted_) {
        SDL_Quit();
    }
    // Where the time of a shutdown goes, for whoever waits on it (a phone's system, a test).
    char line[160];
    std::snprintf(line, sizeof line,
                  "shut down: the game's quit %.0f ms, the engine and backend %.0f ms, the "
                  "window and SDL %.0f ms",
                  quitMs_, engineMs, millisecondsSince(start) - engineMs);
    logInfo("host", line);
}

void AppHost::setWindowIcon() {
    SDL_Window* window = display_->window();
    const auto file = engine_->assetPaths().sprite(kWindowIcon);
    if (window == nullptr || !file) {
        return;
    }
    ImageResult icon = file->extension() == ".svg" ? rasterizeSvgFile(file->string(), 128, 128)
                                                   : loadImageFile(file->string());
    if (SurfacePtr s = icon ? rgbaToSurface(icon.image) : nullptr) {
        SDL_SetWindowIcon(window, s.get());
    }
}

void AppHost::frame(double dt) {
    syncLanguage();
    engine_->frame(dt);
    // Something was drawn from a stand-in size: a few more frames give it its own.
    if (display_->scene().wantsRefinement()) {
        engine_->requestRedraw();
    }
}

void AppHost::syncLanguage() {
    const char* code = languageCode(engine_->localization().language());
    if (display_->scene().language() != code) {
        display_->scene().setLanguage(code);
        engine_->requestRedraw();
    }
}

RunResult AppHost::run(const AppHooks& hooks) {
    hooks_ = hooks;
    if (hooks_.build) {
        hooks_.build(*engine_, options_);
    }
    RunResult result = !options_.script.empty() ? runScript()
                       : options_.headless      ? runHeadlessFrames()
                                                : runWindow();
    const auto quitStart = std::chrono::steady_clock::now();
    if (hooks_.quit) {
        hooks_.quit(*engine_);
    }
    quitMs_ = millisecondsSince(quitStart);
    return result;
}

void AppHost::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (hooks_.pause) {
        hooks_.pause(*engine_, paused);
    }
    // Nobody sees a minimised window: the game keeps its timers, but nothing is drawn.
    engine_->attachDisplay(paused ? nullptr : display_.get());
    engine_->requestRedraw();
}

RunResult AppHost::runHeadlessFrames() {
    RunResult result;
    // Not an error, but nobody would guess what a silent run did.
    result.report =
        "headless run without a script: the scene ran for " +
        std::to_string(static_cast<int>(kHeadlessSecondsWithoutScript)) +
        " s of game time and the run ended (--script FILE plays a script" +
        (options_.screenshotDir.empty() ? ", --screenshots DIR keeps the last frame" : "") + ")\n";
    const int frames = static_cast<int>(std::lround(kHeadlessSecondsWithoutScript / kFrameSeconds));
    for (int i = 0; i < frames && !engine_->quitRequested() && !gSignalled.load(); ++i) {
        frame(kFrameSeconds);
    }
    if (!options_.screenshotDir.empty()) {
        const auto file = options_.screenshotDir / "headless.png";
        engine_->requestRedraw();
        engine_->frame(kFrameSeconds);
        if (std::string err = display_->screenshot(file); !err.empty()) {
            result.exitCode = 1;
            result.report = "screenshot " + file.string() + ": " + err;
        } else {
            result.screenshots.push_back(file);
        }
    }
    return result;
}

RunResult AppHost::runScript() {
    RunResult result;
    ScriptParseResult parsed =
        script_ ? std::move(*script_) : loadScriptFile(options_.script.string());
    script_.reset();
    if (!parsed.ok()) {
        result.exitCode = 2;
        // Each faulty line under the name of its own file (an included one, or the script).
        result.report = formatScriptParseErrors(parsed);
        return result;
    }
    ScriptPlayerOptions po;
    po.screenshotDir = options_.screenshotDir;
    ScriptPlayer player(std::move(parsed.script), *engine_, po);
    bool running = true;
    auto next = std::chrono::steady_clock::now();
    while (running && !engine_->quitRequested() && !gSignalled.load() &&
           player.update(kFrameSeconds) == ScriptStatus::Running) {
        if (!display_->headless()) {
            // In a window the script plays at the speed a person would see it.
            SDL_Event e;
            while (SDL_PollEvent(&e) != 0) {
                handle(e, running);
            }
            next += std::chrono::microseconds(16667);
            const auto now = std::chrono::steady_clock::now();
            if (next > now) {
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()));
            } else {
                next = now;
            }
        }
        frame(kFrameSeconds);
    }
    result.screenshots = player.screenshots();
    if (player.status() == ScriptStatus::Failed) {
        result.exitCode = 1;
        result.report = player.failure().describe();
    } else if (player.status() == ScriptStatus::Running) {
        result.exitCode = 1;
        result.report = options_.script.string() + ": stopped before the script ended (" +
                        (gSignalled.load() ? "the run was told to stop"
                         : running         ? "the game quit"
                                           : "the window was closed") +
                        ")\n";
    }
    return result;
}

bool AppHost::handle(const SDL_Event& e, bool& running) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            running = false;
            return true;
        case SDL_APP_DIDENTERBACKGROUND:
            setPaused(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false);
            return true;
        default:
            break;
    }
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                setPaused(true);
                return true;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: {
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    setPaused(false);
                }
                int ww = 0, wh = 0, pw = 0, ph = 0;
                display_->windowSizes(ww, wh, pw, ph);
                mapper_.setWindowSize(ww, wh, pw, ph);
                engine_->requestRedraw();
                return true;
            }
            default:
                break;
        }
    }
    std::vector<InputEvent> events;
    mapper_.translate(e, events);
    for (const InputEvent& ev : events) {
        engine_->input().push(ev);
    }
    return !events.empty();
}

RunResult AppHost::runWindow() {
    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto last = Clock::now();
    auto nextFrame = last;
    bool running = true;
    while (running && !engine_->quitRequested()) {
        // When may the next frame run? At the next 60 Hz slot when something moves or waits
        // to be handled; otherwise when the next timer is due, at the latest after the idle tick.
        // Pictures made in the background since the last frame are drawn as they arrive.
        SpriteCache& sprites = display_->scene().sprites();
        if (sprites.collect() > 0) {
            engine_->requestRedraw();
        }
        Clock::time_point deadline;
        if (!paused_ && (engine_->needsRedraw() || engine_->input().queued() > 0 ||
                         sprites.pendingRasterisations() > 0)) {
            deadline = nextFrame;
        } else {
            double wait = kIdleTick;
            if (const auto due = engine_->loop().nextTimerDue()) {
                wait = std::clamp(*due - engine_->loop().time(), 0.0, kIdleTick);
            }
            deadline = std::max(nextFrame, last + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(wait)));
        }
        while (running) {
            const auto now = Clock::now();
            if (now >= deadline) {
                break;
            }
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max<int>(1, static_cast<int>(ms.count()))) != 0) {
                bool acted = handle(e, running);
                while (SDL_PollEvent(&e) != 0) {
                    acted = handle(e, running) || acted;
                }
                if (acted) {
                    deadline = std::min(deadline, std::max(nextFrame, Clock::now()));
                }
            }
        }
        const auto now = Clock::now();
        const double dt = std::min(1.0, std::chrono::duration<double>(now - last).count());
        last = now;
        nextFrame = now + frameLength;
        frame(dt);
    }
    return {};
}

RunResult runApp(const AppOptions& options, const SceneBuilder& build) {
    AppHooks hooks;
    hooks.build = build;
    return runApp(options, hooks);
}

RunResult runHeadless(AppOptions options, const AppHooks& hooks) {
    options.headless = true;
    return runApp(options, hooks);
}

RunResult runApp(const AppOptions& options, const AppHooks& hooks) {
    // A script that cannot be played ends the run before a window opens.
    std::optional<ScriptParseResult> script;
    if (!options.script.empty()) {
        ScriptParseResult parsed = loadScriptFile(options.script.string());
        if (!parsed.ok()) {
            RunResult r;
            r.exitCode = 2;
            r.report = formatScriptParseErrors(parsed);
            return r;
        }
        script = std::move(parsed);
    }
    std::string error;
    auto host = AppHost::create(options, error);
    if (!host) {
        RunResult r;
        r.exitCode = 3;
        r.report = error + "\n";
        return r;
    }
    host->script_ = std::move(script);
    return host->run(hooks);
}

RunResult runHeadless(AppOptions options, const SceneBuilder& build) {
    options.headless = true;
    return runApp(options, build);
}

}  // namespace catcorp::sdl
