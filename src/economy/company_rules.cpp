/*
 * Works out the prices, lengths and positions of the company's growth from the arguments alone,
 * keeping no state between calls.
 */
#include "economy/company_rules.h"

#include <algorithm>
#include <cmath>

#include "economy/rounding.h"

namespace catcorp {
namespace {

// The floors' centre line of each building (its centre line less 0.1, docs/art.md).
constexpr float kFloorX[] = {-0.1f, 29.6f, 59.6f, 89.6f, 119.6f};

}  // namespace

double LevelUpPrice(int level) {
    return std::pow(100.0, level);
}

int CatsNeededForLevelUp(int level) {
    return kDesksPerFloor * level;
}

std::int64_t BuildSecondsOfLevel(int level) {
    if (level <= 2) {
        return 0;
    }
    // Level 3 gives l = 2 and 5 × 4 × 100 = 2000 seconds; a level above the top takes the top
    // level's length.
    const std::int64_t l = std::min(level, kTopCompanyLevel) - 1;
    return 5 * l * l * (20 * l + 60);
}

int FinishNowPrice(double secondsLeft) {
    if (secondsLeft < 300) {
        return 1;
    }
    // 750 seconds make 2.5 and cost 2, while 1050 make 3.5 and cost 4.
    return static_cast<int>(RoundHalfEven(secondsLeft / 300.0));
}

std::int64_t CountdownSecondsShown(double secondsLeft) {
    return static_cast<std::int64_t>(std::ceil(secondsLeft));
}

Vec2 FloorCentre(int level) {
    // The clamp keeps the index inside kFloorX: level 8 gives index 7, so building 1, floor 1, at
    // (29.6, -6.39).
    const int index = std::clamp(level, 1, kTopCompanyLevel) - 1;
    const int building = index / kFloorsPerBuilding;
    const int floor = index % kFloorsPerBuilding;
    return Vec2{kFloorX[building], -7.50f + 1.11f * static_cast<float>(floor)};
}

}  // namespace catcorp
