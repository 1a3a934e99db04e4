#pragma once

// The world map's buttons: one a building, on its land of the map's picture, with the name it
// goes by and the little lights that come on around it once it is open.

#include <string_view>

#include "platform/geometry.h"

namespace catcorp {

struct WorldmapButton {
    std::string_view node;     // JungleMap, OceanMap, ...
    std::string_view where;    // its building (WhereMap), which also names its picture
    Vec2 anchor;               // the land's centre on the map
    std::string_view nameKey;  // the building's name
    int decorations;           // lights shown once it is open
};

inline constexpr WorldmapButton kWorldmapButtons[] = {
    {"MainMap", "main", {0.5f, 0.156f}, "worldmap_main", 0},
    {"JungleMap", "jungle", {0.278f, 0.349f}, "worldmap_jungle", 6},
    {"OceanMap", "sea", {0.704f, 0.505f}, "worldmap_sea", 5},
    {"ForestMap", "forest", {0.296f, 0.677f}, "worldmap_forest", 4},
    {"PlanetMap", "space", {0.667f, 0.844f}, "worldmap_space", 1},
};

}  // namespace catcorp
