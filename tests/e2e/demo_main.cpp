// The engine demo as a program, with the same flags as catcorp: in a window it can be played
// by hand; with --script it plays a script (headless with --headless) and exits with its result.
#include "demo_scene.h"
#include "platform/app.h"
#include "platform/sdl/app_runner.h"

int main(int argc, char** argv) {
    catcorp::AppHooks hooks;
    hooks.build = [](catcorp::Engine& engine, const catcorp::AppOptions&) {
        buildEngineDemo(engine);
    };
    return catcorp::sdl::appMain("catcorp-engine-demo", argc, argv, hooks);
}
