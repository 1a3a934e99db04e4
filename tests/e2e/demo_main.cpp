// The engine demo as a program, with the same flags as catcorp: in a window it can be played
// by hand; with --script it plays a script (headless with --headless) and exits with its result.
#include <cstdio>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "platform/app.h"
#include "platform/sdl/app_runner.h"

int main(int argc, char** argv) {
    const catcorp::AppOptionsResult parsed =
        catcorp::parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(catcorp::appUsage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "catcorp-engine-demo: %s\n%s", parsed.error.c_str(),
                     catcorp::appUsage().c_str());
        return 2;
    }
    const catcorp::sdl::RunResult result = catcorp::sdl::runApp(
        parsed.options,
        [](catcorp::Engine& engine, const catcorp::AppOptions&) { buildEngineDemo(engine); });
    if (!result.report.empty()) {
        std::fputs(result.report.c_str(), stderr);
    }
    for (const auto& shot : result.screenshots) {
        std::printf("screenshot: %s\n", shot.string().c_str());
    }
    return result.exitCode;
}
