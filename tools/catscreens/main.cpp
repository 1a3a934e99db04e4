// catcorp-cat-screens: the cat profile and its level-up dialog, for the screenshots of
// docs/screens. Until the collection book lists the roster, nothing on the play screen leads
// to a profile, so this shows the game's own panels over a small company and opens the profile
// of its starter cat the way the book will (CatProfileOpen); the script does the rest.
#include <memory>

#include "cats/cat_level.h"
#include "cats/roster.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/app.h"
#include "platform/engine.h"
#include "platform/sdl/app_runner.h"
#include "shell/game_screens.h"

namespace {

using namespace catcorp;

struct CatScreens {
    std::unique_ptr<GameScreens> screens;
    std::unique_ptr<GameManager> gm;
    std::unique_ptr<ServerLogin> login;
};

CatScreens& Run() {
    static CatScreens run;
    return run;
}

CatData Cat(int id, const char* kind, int number, int level, int gauge) {
    CatData cat;
    cat.CatId = id;
    cat.CatKind = kind;
    cat.CatNumber = number;
    cat.CatLevel = level;
    cat.CatLevelGauge = gauge;
    return cat;
}

void Build(Engine& engine, const AppOptions&) {
    CatScreens& run = Run();
    run.screens = std::make_unique<GameScreens>(engine);
    GameServices services;
    services.view = run.screens.get();
    services.clock = &engine.clock();
    services.loop = &engine.loop();
    run.gm = std::make_unique<GameManager>(services);
    run.login = std::make_unique<ServerLogin>(*run.gm, engine.loop());
    run.gm->ServerLoginScript = run.login.get();
    run.screens->Build(*run.gm, *run.login);
    roster::Replace(*run.gm, {Cat(0, "normal", 1, 3, 14), Cat(1, "rare", 12, 2, 4),
                              Cat(2, "premium", 7, 4, 10)});
    run.gm->CatCount = 3;
    run.gm->CoinAmount = 250000;
    CatProfileOpen(*run.gm, 0);
}

void Quit(Engine&) {
    CatScreens& run = Run();
    if (run.screens) {
        run.screens->Destroy();
    }
    run.login.reset();
    run.gm.reset();
    run.screens.reset();
}

}  // namespace

int main(int argc, char** argv) {
    AppHooks hooks;
    hooks.build = Build;
    hooks.quit = Quit;
    return sdl::appMain("catcorp-cat-screens", argc, argv, hooks);
}
