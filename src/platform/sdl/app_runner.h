#pragma once

#include "platform/host_only.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"

// Running the game (or any scene) on the SDL layer, without exposing SDL: the catcorp program
// calls runApp; tests and tools call runHeadless to play a scene and a script in-process.
namespace catcorp::sdl {

struct RunResult {
    int exitCode = 0;    // 0 passed / quit normally, 1 script failed, 2 bad script, 3 no display
    std::string report;  // what went wrong (the script line and the visible texts)
    std::vector<std::filesystem::path> screenshots;
};

// Window or headless as the options say. Builds the scene with `hooks.build`, then runs until
// the player quits, or plays the options' script to its end.
RunResult runApp(const AppOptions& options, const AppHooks& hooks);
RunResult runApp(const AppOptions& options, const SceneBuilder& build);
// Headless whatever the options say.
RunResult runHeadless(AppOptions options, const AppHooks& hooks);
RunResult runHeadless(AppOptions options, const SceneBuilder& build);

// The whole main() of a program on the app: --help prints the usage (0), bad flags print
// "<program>: <error>" and the usage (2); otherwise runApp, then the report on stderr and one
// "screenshot: <path>" line per screenshot on stdout, and the run's exit code.
int appMain(const char* program, int argc, char** argv, const AppHooks& hooks);

}  // namespace catcorp::sdl
