// The main() that every program built on the app shares: its flags, its run and what it prints.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/app_runner.h"

namespace catcorp::sdl {

int appMain(const char* program, int argc, char** argv, const AppHooks& hooks) {
    const AppOptionsResult parsed =
        parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(appUsage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program, parsed.error.c_str(), appUsage().c_str());
        return 2;
    }
    const RunResult result = runApp(parsed.options, hooks);
    if (!result.report.empty()) {
        std::fputs(result.report.c_str(), stderr);
    }
    for (const auto& shot : result.screenshots) {
        std::printf("screenshot: %s\n", shot.string().c_str());
    }
    return result.exitCode;
}

}  // namespace catcorp::sdl
