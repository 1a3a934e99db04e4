// CPU used by a game window that sits still: opens the window (run it under a display, e.g.
// xvfb-run), lets the screen settle, then measures user + system time of the process over a
// quiet period with getrusage. Prints one line per measurement.
//
//   catcorp-still-window [--scene bench|game] [--settle S] [--seconds S]
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_scene.h"
#include "core/game_scene.h"
#include "platform/engine.h"
#include "platform/sdl/app_runner.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene = "bench";
    double settle = 5.0, seconds = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--scene") == 0) {
            scene = argv[i + 1];
        } else if (std::strcmp(argv[i], "--settle") == 0) {
            settle = std::stod(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::stod(argv[i + 1]);
        }
    }
    catcorp::AppOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "catcorp-still-window";
    std::filesystem::remove_all(options.dataDir);
    double cpuStart = 0, frameStart = 0;
    double cpuUsed = 0, frames = 0;
    catcorp::AppHooks hooks;
    hooks.build = [&](catcorp::Engine& engine, const catcorp::AppOptions& o) {
        if (scene == "game") {
            catcorp::buildGameScene(engine, o);
        } else {
            catcorp::bench::buildBenchScene(engine);
        }
        engine.loop().after(settle, [&] {
            cpuStart = cpuSeconds();
            frameStart = static_cast<double>(engine.loop().frameCount());
        });
        engine.loop().after(settle + seconds, [&] {
            cpuUsed = cpuSeconds() - cpuStart;
            frames = static_cast<double>(engine.loop().frameCount()) - frameStart;
            engine.requestQuit();
        });
    };
    const catcorp::sdl::RunResult r = catcorp::sdl::runApp(options, hooks);
    if (r.exitCode != 0) {
        std::fprintf(stderr, "%s", r.report.c_str());
        return r.exitCode;
    }
    std::printf("scene=%s seconds=%.1f cpu=%.3fs share_of_one_core=%.2f%% frames=%.0f\n",
                scene.c_str(), seconds, cpuUsed, 100.0 * cpuUsed / seconds, frames);
    return 0;
}
