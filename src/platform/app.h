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
    int width = 720;                      // --size WxH: window / frame buffer pixels
    int height = 1280;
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
// fixture). The catcorp program passes the game's own builder: the game library provides
//     void buildGameScene(Engine&, const AppOptions&);
// declared in core/game_scene.h; until that header exists the program shows a placeholder.
using SceneBuilder = std::function<void(Engine&, const AppOptions&)>;

}  // namespace catcorp
