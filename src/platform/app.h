#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/localization.h"

namespace catcorp {

class Engine;

// How the catcorp program was started (its command-line flags).
struct AppOptions {
    bool headless = false;                // --headless: software frame buffer, no window
    std::filesystem::path script;         // --script FILE: play this script, exit with its result
    std::filesystem::path screenshotDir;  // --screenshots DIR: where the script's shots go
    std::filesystem::path dataDir;        // --data-dir DIR (default: defaultDataDir())
    std::optional<Language> language;     // --lang ko|en|zh|ja
    std::optional<std::uint64_t> seed;    // --seed N
    // --server URL: the backend service; empty = $CATCORP_SERVER_URL, else the embedded one.
    std::string serverUrl;
    int width = 720;  // --size WxH: window / frame buffer pixels
    int height = 1280;
    bool sizeGiven = false;  // --size was given (else a window shrinks to fit a small screen)
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // empty when the flags were understood
    bool help = false;  // --help was given
};

// Parses the flags (argv[0] excluded). Unknown flags and bad values are errors.
AppOptionsResult parseAppOptions(const std::vector<std::string>& args);
// The flags, one a line, for --help and errors.
std::string appUsage();

// $XDG_DATA_HOME/catcorp, else ~/.local/share/catcorp, else ./catcorp-data.
std::filesystem::path defaultDataDir();

// Builds the first scene on a freshly made engine (the game's boot scene, a demo, a test
// fixture). The catcorp program passes the game's own builder and hooks, declared in
// core/game_scene.h (buildGameScene, notifyGamePause, notifyGameQuit); without that header it
// shows a placeholder.
using SceneBuilder = std::function<void(Engine&, const AppOptions&)>;

// What the host tells the game besides building its scene. Any may be empty.
struct AppHooks {
    SceneBuilder build;
    // The application went to the background (true) or came back (false): a phone app sent
    // away, a desktop window minimised or restored.
    std::function<void(Engine&, bool paused)> pause;
    // The application is about to end (window closed, quit button, script finished); the
    // engine is still whole.
    std::function<void(Engine&)> quit;
};

}  // namespace catcorp
