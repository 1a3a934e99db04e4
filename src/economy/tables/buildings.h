#pragma once

// The company's five office buildings, side by side along the world's x axis: where the camera
// looks at each when zooming, and where it stands when it comes back to one from a full-screen
// panel.

#include <string_view>

namespace catcorp {

struct BuildingPlace {
    std::string_view where;  // GameManager::WhereMap
    float zoomX;             // the zoom toggle's x
    float returnX;           // the way back from a full-screen panel
};

inline constexpr BuildingPlace kBuildings[] = {
    {"main", 0.0f, 0.0f},     {"jungle", 29.7f, 29.7f},  {"sea", 59.7f, 60.0f},
    {"forest", 89.7f, 90.0f}, {"space", 119.7f, 120.0f},
};

// The building of `where`; an unknown name is the main building.
constexpr const BuildingPlace& BuildingAt(std::string_view where) {
    for (const BuildingPlace& b : kBuildings) {
        if (b.where == where) {
            return b;
        }
    }
    return kBuildings[0];
}

}  // namespace catcorp
