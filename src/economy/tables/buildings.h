#pragma once

// The company's five office buildings, side by side along the world's x axis: where the camera
// looks at each when zooming, where it stands when it arrives at one or comes back to it from a
// full-screen panel, which company levels are its floors, and when the world map opens it.

#include <string_view>

namespace catcorp {

struct BuildingPlace {
    std::string_view where;  // GameManager::WhereMap, and the folder of its art (World/<where>/)
    float zoomX;             // the zoom toggle's x: the building's centre line
    float returnX;           // arriving from the world map, and the way back from a panel
    int firstLevel;          // the company level whose floor is its first floor
    int unlockLevel;         // the company level from which the world map opens it
};

inline constexpr int kFloorsPerBuilding = 6;

inline constexpr BuildingPlace kBuildings[] = {
    {"main", 0.0f, 0.0f, 1, 1},        {"jungle", 29.7f, 29.7f, 7, 6},
    {"sea", 59.7f, 60.0f, 13, 12},     {"forest", 89.7f, 90.0f, 19, 18},
    {"space", 119.7f, 120.0f, 25, 24},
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

// How many of a building's floors the company has at `companyLevel` (0 to 6).
constexpr int BuiltFloors(const BuildingPlace& b, int companyLevel) {
    const int floors = companyLevel - b.firstLevel + 1;
    return floors < 0 ? 0 : (floors > kFloorsPerBuilding ? kFloorsPerBuilding : floors);
}

}  // namespace catcorp
