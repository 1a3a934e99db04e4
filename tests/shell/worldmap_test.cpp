// The world map as a player uses it: which buildings it opens at which company level, the
// locked building's dialog, a move to another building with its map and its music, the back
// key, and the one-time lessons the tutorial hangs on its button.

#include "economy/building_view.h"
#include "economy/tables/buildings.h"
#include "economy/tables/worldmap_buttons.h"
#include "economy/worldmap_panel.h"
#include "platform/scene/sprite.h"
#include "shell/audio_player.h"
#include "shell/button_click.h"
#include "shell_fixture.h"
#include "table_check.h"

namespace catcorp::testing {
namespace {

constexpr const char* kPanel = "Canvas/Game/WorldmapPanel";
constexpr const char* kOpenMap =
    "tap-node Canvas/Game/MenuBtn\nwait 1s\n"
    "tap-node Canvas/Game/MenuPanel/Box/WorldMapBtn/Button\nwait 1s\n";

class WorldmapTest : public ShellTest {
  protected:
    WorldmapTest() {
        dialogs().show("PlayScreen");
        gm->isWorldmapTutorialOpen = 1;
    }
    std::string sprite(const std::string& path) {
        Node* node = find(path);
        Sprite* s = node != nullptr ? node->get<Sprite>() : nullptr;
        return s != nullptr ? s->resource() : "(no sprite at " + path + ")";
    }
    bool lockShown(const std::string& button) {
        return visible(std::string(kPanel) + "/" + button + "/Lock");
    }
};

struct UnlockCase {
    int level;
    bool jungle, ocean, forest, planet;
};

TEST_F(WorldmapTest, ButtonsOpenWithTheCompanyLevel) {
    const UnlockCase cases[] = {
        {5, false, false, false, false},
        {6, true, false, false, false},
        {24, true, true, true, true},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        gm->CompanyLevel = c.level;
        play(kOpenMap);
        ASSERT_TRUE(dialogs().isOpen(Worldmap::kName));
        EXPECT_EQ(gm->MainBGM->clip(), "WorldMapBGM");
        EXPECT_FALSE(lockShown("MainMap"));
        EXPECT_EQ(lockShown("JungleMap"), !c.jungle);
        EXPECT_EQ(lockShown("OceanMap"), !c.ocean);
        EXPECT_EQ(lockShown("ForestMap"), !c.forest);
        EXPECT_EQ(lockShown("PlanetMap"), !c.planet);
        EXPECT_EQ(visible(std::string(kPanel) + "/JungleMap/Lights/Light6"), c.jungle);
        if (!c.jungle) {
            // A locked building says when it opens, and the player stays where they are.
            play("tap-node Canvas/Game/WorldmapPanel/JungleMap\nwait 1s");
            EXPECT_TRUE(dialogs().isOpen(kNextMapFailModal));
            EXPECT_EQ(gm->WhereMap, "main");
            play("tap-node Canvas/Game/NextMapFailModal/Box/Content/btn_ok\nwait 1s");
            EXPECT_FALSE(dialogs().isOpen(kNextMapFailModal));
            EXPECT_TRUE(dialogs().isOpen(Worldmap::kName));
        }
        play("tap-node Canvas/Game/WorldmapPanel/BackBtn\nwait 1s");
        EXPECT_FALSE(dialogs().isOpen(Worldmap::kName));
        EXPECT_FALSE(gm->isModal);
    }
}

TEST_F(WorldmapTest, AMoveToTheJungleLoadsItsMapBehindTheCoverAndPlaysItsMusic) {
    gm->CompanyLevel = 7;  // the jungle's first floor is built
    play(kOpenMap);
    play("tap-node Canvas/Game/WorldmapPanel/JungleMap\nwait 0.1s");
    EXPECT_FALSE(dialogs().isOpen(Worldmap::kName));
    EXPECT_TRUE(visible("Canvas/Game/CatLoadingPanel"));
    EXPECT_EQ(gm->MainBGM->clip(), "JungleBGM");
    EXPECT_EQ(gm->WhereMap, "jungle");
    // While the cover is up, no map is loaded: the main one went first.
    EXPECT_FALSE(find("Building/Map")->active());
    play("wait-until-hidden Canvas/Game/CatLoadingPanel 5s");
    EXPECT_EQ(sprite("Building/Map"), "World/jungle/map");
    EXPECT_TRUE(find("Building/Map")->active());
    EXPECT_FLOAT_EQ(find("Building/Map")->position().x, 29.7f);
    EXPECT_EQ(sprite("Building/Exterior"), "World/jungle/exterior");
    EXPECT_EQ(sprite("Building/Windows/Window1"), "World/jungle/window1");
    EXPECT_TRUE(visible("Building/Windows/Window1"));
    EXPECT_FALSE(find("Building/Windows/Window2")->active());
    // Zoomed out on the jungle building.
    EXPECT_EQ(gm->CameraCondition, 0);
    EXPECT_FLOAT_EQ(engine->camera().position().x, 29.7f);
    EXPECT_FLOAT_EQ(engine->camera().orthographicSize(), BuildingView::kZoomedOutSize);
    // The zoom goes into the jungle's floors, and its first floor is the company's seventh.
    play("tap-node Canvas/Game/ZoomBtn\nwait 0.3s");
    EXPECT_EQ(gm->CameraCondition, 2);
    EXPECT_TRUE(visible("Building/Floors/Floor1"));
    auto* building = dialogs().get<BuildingView>(BuildingView::kName);
    EXPECT_EQ(building->floorOfLevel(7), find("Building/Floors/Floor1"));
    EXPECT_EQ(building->floorOfLevel(6), nullptr);
}

TEST_F(WorldmapTest, TheBackKeyLeavesTheMapForTheBuildingOnShow) {
    gm->CompanyLevel = 24;
    play(kOpenMap);
    EXPECT_FLOAT_EQ(engine->camera().position().x, DialogStack::kFullScreenCamera.x);
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen(Worldmap::kName));
    // The press was the map's: no quit question after it.
    EXPECT_FALSE(visible("Canvas/Game/GameEndModal"));
    EXPECT_EQ(gm->MainBGM->clip(), "PlainBGM");
    EXPECT_EQ(gm->CameraCondition, 0);
    EXPECT_FLOAT_EQ(engine->camera().position().x, 0.0f);
    // With the locked dialog over the map, one press puts both away.
    gm->CompanyLevel = 5;
    play(kOpenMap);
    play("tap-node Canvas/Game/WorldmapPanel/OceanMap\nwait 1s\nback\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen(kNextMapFailModal));
    EXPECT_FALSE(dialogs().isOpen(Worldmap::kName));
    EXPECT_FALSE(visible("Canvas/Game/GameEndModal"));
}

TEST_F(WorldmapTest, TheLessonsComeBeforeTheMapOnce) {
    int worldPages = 0;
    int lockPages = 0;
    screens->buttons().ShowWorldTutorial = [&] { ++worldPages; };
    screens->buttons().ShowWorldMapLockTutorial = [&] { ++lockPages; };
    gm->isWorldmapTutorialOpen = 0;
    gm->CompanyLevel = 6;
    gm->isWorldMapOpenTutorial = true;
    // The pending lesson of level 6 first, then the map's own page, then the map.
    const struct {
        int worldPages, lockPages;
        bool mapOpen;
    } presses[] = {{0, 1, false}, {1, 1, false}, {1, 1, true}};
    for (const auto& p : presses) {
        play(kOpenMap);
        EXPECT_EQ(worldPages, p.worldPages);
        EXPECT_EQ(lockPages, p.lockPages);
        EXPECT_EQ(dialogs().isOpen(Worldmap::kName), p.mapOpen);
    }
    EXPECT_EQ(gm->isWorldmapTutorialOpen, 1);
    EXPECT_FALSE(gm->isWorldMapOpenTutorial);
    EXPECT_EQ(engine->preferences().getInt("isWorldmapTutorialOpen", 0), 1);
}

TEST(WorldmapTables, EveryBuildingIsDrawnAndOpensAsItsFirstFloorIsOffered) {
    std::vector<std::string> keys{"worldmap_title", "worldmap_locked_title",
                                  "worldmap_locked_body"};
    std::vector<std::string> sprites{"Worldmap/background", "Worldmap/lock"};
    for (const WorldmapButton& button : kWorldmapButtons) {
        SCOPED_TRACE(std::string(button.where));
        const BuildingPlace& b = BuildingAt(button.where);
        ASSERT_EQ(b.where, button.where) << "the button leads to no building";
        // It opens at the level whose next floor is its first, so the player can look at it
        // while that floor is offered; the main building is open from the start.
        EXPECT_EQ(b.unlockLevel, b.firstLevel == 1 ? 1 : b.firstLevel - 1);
        keys.emplace_back(button.nameKey);
        const std::string art = "World/" + std::string(b.where) + "/";
        sprites.push_back("Worldmap/btn-" + std::string(b.where));
        sprites.push_back(art + "map");
        sprites.push_back(art + "exterior");
        for (int n = 1; n <= kFloorsPerBuilding; ++n) {
            sprites.push_back(art + "floor" + std::to_string(n));
            sprites.push_back(art + "window" + std::to_string(n));
        }
    }
    // Five buildings of six floors are the company's thirty levels, one after another.
    int next = 1;
    for (const BuildingPlace& b : kBuildings) {
        EXPECT_EQ(b.firstLevel, next) << b.where;
        next += kFloorsPerBuilding;
    }
    EXPECT_EQ(next, 31);
    ExpectLocalisedAndDrawn(keys, sprites);
}

}  // namespace
}  // namespace catcorp::testing
