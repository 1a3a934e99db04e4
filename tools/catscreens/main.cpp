// catcorp-cat-screens: screens of a company further along than a new one, for the screenshots
// of docs/screens: the game's own panels over a small seeded company set up for the script it
// plays. "construction" levels a company of six cats from 2 to 3, so that its site counts
// down; "worldmap" is a company of level 24, which has every building open; the others open the
// collection book as the menu does and the starter's profile as its card does, and the scripts do
// the rest.
// "cardreveal", "cardreveal10" and "pickedcat" hand a draw to the card reveal as the offers do:
// seven cards of a run of ten, ten cards of a combined draw, and a premium card alone.
#include <memory>
#include <string>

#include "cats/cat_level.h"
#include "cats/roster.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "economy/building_view.h"
#include "economy/construction.h"
#include "economy/construction_site.h"
#include "gacha/draw_roster.h"
#include "gacha/gacha_offers.h"
#include "platform/app.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/app_runner.h"
#include "shell/button_click.h"
#include "shell/dialog_stack.h"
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

CatData Cat(int id, const char* kind, int number, int level, int gauge, int floor = -1) {
    CatData cat;
    if (floor > 0) {
        cat.CatFloor = floor;
        cat.CatPosition = 0;
        cat.CatIsLocate = "true";
    }
    cat.CatId = id;
    cat.CatKind = kind;
    cat.CatNumber = number;
    cat.CatLevel = level;
    cat.CatLevelGauge = gauge;
    return cat;
}

// A company of level 2 with the six cats and the coins its next level asks, levelled up.
void StartConstruction(CatScreens& run) {
    GameManager& gm = *run.gm;
    std::vector<CatData> cats;
    const char* kinds[] = {"normal", "rare", "premium"};
    for (int i = 0; i < 6; ++i) {
        cats.push_back(Cat(i, kinds[i % 3], i + 1, 1, 0));
    }
    roster::Replace(gm, cats);
    gm.CatCount = 6;
    gm.CompanyLevel = 2;
    gm.DiaAmount = 100;
    gm.events().emit(AccountLoaded{});
    auto* site = run.screens->dialogs().get<ConstructionSite>(ConstructionSite::kName);
    if (site == nullptr) {
        logError("screens", "no construction site to show");
        return;
    }
    gm.CoinAmount = site->construction().CompanyLevelUpPriceCalculate();
    site->construction().CompanyLevelUp();
    run.screens->dialogs().show("PlayScreen");
}

// A draw as an offer hands it over, its cats added to the company first (so their NEW badges
// are the roster's), over the play screen.
void ShowDraw(CatScreens& run, const std::string& stem) {
    GameManager& gm = *run.gm;
    roster::Replace(gm, {Cat(0, "normal", 1, 3, 4), Cat(1, "normal", 2, 1, 0),
                         Cat(2, "rare", 5, 1, 0), Cat(3, "premium", 3, 1, 0)});
    gm.CatCount = 4;
    gm.events().emit(AccountLoaded{});
    run.screens->dialogs().show("PlayScreen");
    GachaReveal reveal;
    if (stem == "pickedcat") {
        reveal.draw.single = true;
        reveal.draw.cards = {{"premium", 12, 1, 0}};
    } else if (stem == "cardreveal10") {
        reveal.draw.cards = {{"normal", 8, 1, 3},  {"normal", 2, 1, 7}, {"normal", 17, 1, 0},
                             {"normal", 25, 1, 9}, {"rare", 5, 1, 1},   {"rare", 19, 1, 5},
                             {"rare", 27, 1, 2},   {"rare", 3, 1, 8},   {"premium", 21, 1, 6},
                             {"normal", 33, 1, 4}};
        reveal.runBadge = 42;
    } else {
        reveal.draw.cards = {{"normal", 20, 3, 4}, {"normal", 2, 2, 0}, {"normal", 33, 1, 6},
                             {"rare", 14, 1, 2},   {"rare", 5, 1, 5},   {"rare", 21, 2, 1},
                             {"premium", 12, 1, 3}};
        reveal.runBadge = 3;
    }
    if (!addDrawnCards(gm, reveal.draw, "2026-12-25")) {
        logError("screens", "the draw could not join the company");
    }
    if (!gm.gacha().onReveal) {
        logError("screens", "no card reveal takes the draw");
        return;
    }
    gm.gacha().onReveal(reveal);
}

void Build(Engine& engine, const AppOptions& options) {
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
    if (options.script.stem() == "construction") {
        StartConstruction(run);
        return;
    }
    if (options.script.stem() == "worldmap") {
        run.gm->CompanyLevel = 24;
        run.gm->events().emit(AccountLoaded{});
        run.screens->dialogs().show("PlayScreen");
        return;
    }
    const std::string stem = options.script.stem().string();
    if (stem == "cardreveal" || stem == "cardreveal10" || stem == "pickedcat") {
        ShowDraw(run, stem);
        return;
    }
    // The starter and a rare and a premium cat ready to level up, one cat at work, and a few
    // more of each kind, the special figures' normal 29 and rare 31 among them.
    roster::Replace(
        *run.gm,
        {Cat(0, "normal", 1, 3, 14), Cat(1, "rare", 12, 2, 4), Cat(2, "premium", 7, 4, 10),
         Cat(3, "normal", 2, 2, 3, 1), Cat(4, "normal", 5, 1, 6), Cat(5, "normal", 29, 1, 0),
         Cat(6, "rare", 5, 1, 1), Cat(7, "rare", 31, 1, 0), Cat(8, "normal", 14, 1, 2)});
    run.gm->CatCount = 9;
    run.gm->CoinAmount = 250000;
    // A few store items for the book's items tab; the one used up stays off the list.
    run.gm->ItemLoad({{4, 3}, {1, 2}, {6, 10}, {2, 0}, {5, 1}});
    run.screens->buttons().CollectionEnter();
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
