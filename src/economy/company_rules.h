#pragma once

// The numbers of the company's growth: what a level-up costs and needs, how long the new
// floor takes to build, what finishing it at once costs, and where each floor stands. The
// server counts the same lengths (server/src/game_rules.cpp), so that a resume never reopens a
// floor the device finished or finishes one the server still builds.

#include <cstdint>

#include "economy/tables/buildings.h"

#include "platform/geometry.h"

namespace catcorp {

// The tower's last floor: no poster above it.
inline constexpr int kTopCompanyLevel = 30;
// Three desks per floor.
inline constexpr int kDesksPerFloor = 3;

// Coins of the level-up from `level`: 100 to the power of the level.
double LevelUpPrice(int level);
// Cats the company must have to level up from `level`: every desk of its floors filled.
int CatsNeededForLevelUp(int level);

// Seconds to build the floor of company level `level`, counted from the level-up that reached
// it: none for the first two floors (the second is shown on the next frame), else
// 5 × L² × (20 × L + 60) with L = level − 1. The same length on a level-up, on a rebuild from
// a saved start and on the server.
std::int64_t BuildSecondsOfLevel(int level);

// Diamonds to finish a construction with `secondsLeft` to go: one per five minutes, halves to
// even, at least one.
int FinishNowPrice(double secondsLeft);

// The whole seconds a countdown shows: a part of a second still to go counts as a second, so a
// countdown shows its full length when it starts and 00:00:01 just before it ends.
std::int64_t CountdownSecondsShown(double secondsLeft);

// Where the floor of company level `level` stands in the world (its centre; the construction
// site stands there too): building b = (level − 1) / 6 at x Fb, floor k = (level − 1) % 6 at
// y −7.50 + 1.11 k.
Vec2 FloorCentre(int level);

}  // namespace catcorp
