/*
 * Holds seat positions as compile-time data, with two lookups that check their arguments and
 * return an empty optional instead of reading outside the table. SeatsOfFloor turns a floor number
 * counted from 1 into a row index, and SeatOf picks one seat of that row by a position counted
 * from 0. The building list is separate data that names ranges of the same floor numbers; it
 * covers floors 1 to 30, while the seat table goes on to 50. Nothing here changes at run time, so
 * call order does not matter.
 */
#pragma once

// Where a seated cat sits: for every floor of the company (1 to 50), the three desks' seat
// points in the world (x, y; the figure is centred there) and the pose of the cat at each (1 at
// work facing front, 2 at work side-on, 3 playing side-on, 4 and 5 the same two turned the other
// way). And which floors each building holds, so that a building's desks are one line of data.

#include <array>
#include <optional>
#include <string_view>

namespace catcorp {

// A plain aggregate without constructors, which lets the table below be written as nested braces
// and used in constant expressions.
struct SeatPlace {
    float x;
    float y;
    int pose;
};

inline constexpr int kSeatsPerFloor = 3;
// Both the table's size and the upper bound in SeatsOfFloor, so the two cannot drift apart.
inline constexpr int kSeatTableFloors = 50;

// The row's place decides its floor; the numbers at the line ends are only labels. A row too many
// does not compile, but one left out does: the rows after it move up a floor and the last is
// filled with zeros, pose 0 included. Within a row the seats run from left to right. On floors 31
// to 50 a seat with pose 1 lies about 0.45 higher than its neighbours (floor 31: -2.59 beside
// -3.04 and -3.03), so a changed pose there needs its y changed too.
inline constexpr std::array<std::array<SeatPlace, kSeatsPerFloor>, kSeatTableFloors> kSeatTable{{
    {{{-0.772f, -7.397f, 1}, {0.135f, -7.392f, 2}, {0.971f, -7.391f, 3}}},       // 1
    {{{-1.05f, -6.273f, 5}, {0.0f, -6.298f, 1}, {0.935f, -6.273f, 2}}},          // 2
    {{{-1.119f, -5.179f, 4}, {-0.337f, -5.175f, 5}, {0.662f, -5.182f, 1}}},      // 3
    {{{-0.749f, -4.063f, 1}, {0.17f, -4.057f, 2}, {0.982f, -4.054f, 3}}},        // 4
    {{{-1.059f, -2.917f, 5}, {0.0f, -2.962f, 1}, {0.923f, -2.942f, 2}}},         // 5
    {{{-1.158f, -1.847f, 4}, {-0.37f, -1.843f, 5}, {0.66f, -1.855f, 1}}},        // 6
    {{{28.938f, -7.393f, 1}, {29.849f, -7.384f, 2}, {30.67f, -7.385f, 3}}},      // 7
    {{{28.654f, -6.262f, 4}, {29.716f, -6.282f, 1}, {30.655f, -6.265f, 3}}},     // 8
    {{{28.587f, -5.161f, 5}, {29.365f, -5.155f, 4}, {30.42f, -5.166f, 1}}},      // 9
    {{{28.951f, -4.069f, 1}, {29.873f, -4.06f, 3}, {30.687f, -4.058f, 2}}},      // 10
    {{{28.657f, -2.953f, 5}, {29.705f, -2.971f, 1}, {30.634f, -2.952f, 2}}},     // 11
    {{{28.557f, -1.839f, 4}, {29.344f, -1.833f, 5}, {30.376f, -1.843f, 1}}},     // 12
    {{{58.947f, -7.397f, 1}, {59.835f, -7.386f, 3}, {60.683f, -7.383f, 2}}},     // 13
    {{{58.635f, -6.272f, 4}, {59.712f, -6.291f, 1}, {60.652f, -6.276f, 2}}},     // 14
    {{{58.559f, -5.169f, 5}, {59.349f, -5.17f, 4}, {60.393f, -5.172f, 1}}},      // 15
    {{{58.935f, -4.065f, 1}, {59.851f, -4.061f, 3}, {60.683f, -4.058f, 2}}},     // 16
    {{{58.637f, -2.951f, 4}, {59.699f, -2.968f, 1}, {60.625f, -2.934f, 3}}},     // 17
    {{{58.538f, -1.841f, 5}, {59.33f, -1.84f, 4}, {60.382f, -1.848f, 1}}},       // 18
    {{{88.91f, -7.414f, 1}, {89.825f, -7.402f, 2}, {90.674f, -7.404f, 3}}},      // 19
    {{{88.635f, -6.284f, 4}, {89.712f, -6.299f, 1}, {90.653f, -6.29f, 3}}},      // 20
    {{{88.572f, -5.176f, 5}, {89.348f, -5.177f, 4}, {90.394f, -5.185f, 1}}},     // 21
    {{{88.931f, -4.085f, 1}, {89.834f, -4.078f, 3}, {90.68f, -4.072f, 2}}},      // 22
    {{{88.634f, -2.962f, 5}, {89.696f, -2.983f, 1}, {90.622f, -2.966f, 2}}},     // 23
    {{{88.534f, -1.854f, 4}, {89.322f, -1.85f, 5}, {90.374f, -1.859f, 1}}},      // 24
    {{{118.955f, -7.398f, 1}, {119.85f, -7.388f, 2}, {120.694f, -7.391f, 3}}},   // 25
    {{{118.66f, -6.279f, 4}, {119.72f, -6.289f, 1}, {120.671f, -6.274f, 3}}},    // 26
    {{{118.59f, -5.172f, 5}, {119.362f, -5.17f, 4}, {120.414f, -5.177f, 1}}},    // 27
    {{{118.935f, -4.066f, 1}, {119.854f, -4.063f, 3}, {120.694f, -4.057f, 2}}},  // 28
    {{{118.65f, -2.95f, 5}, {119.72f, -2.968f, 1}, {120.64f, -2.948f, 2}}},      // 29
    {{{118.544f, -1.838f, 4}, {119.348f, -1.839f, 5}, {120.399f, -1.843f, 1}}},  // 30
    {{{135.71f, -3.04f, 2}, {139.05f, -2.59f, 1}, {141.28f, -3.03f, 3}}},        // 31
    {{{135.68f, 0.99f, 3}, {138.55f, 0.96f, 2}, {141.34f, 1.43f, 1}}},           // 32
    {{{135.69f, 4.95f, 2}, {138.3f, 5.41f, 1}, {140.26f, 4.97f, 5}}},            // 33
    {{{135.29f, 9.41f, 1}, {137.88f, 8.96f, 4}, {141.21f, 8.97f, 3}}},           // 34
    {{{135.72f, 12.96f, 2}, {138.44f, 12.98f, 5}, {141.3f, 13.41f, 1}}},         // 35
    {{{135.67f, 16.96f, 3}, {138.92f, 17.42f, 1}, {141.26f, 16.94f, 2}}},        // 36
    {{{134.66f, 20.96f, 4}, {137.45f, 20.96f, 5}, {140.22f, 20.97f, 5}}},        // 37
    {{{135.45f, 24.97f, 4}, {138.34f, 25.41f, 1}, {140.61f, 24.97f, 3}}},        // 38
    {{{135.46f, 28.97f, 5}, {138.3f, 29.42f, 1}, {140.22f, 28.93f, 4}}},         // 39
    {{{134.99f, 32.97f, 4}, {137.69f, 32.97f, 5}, {141.17f, 33.44f, 1}}},        // 40
    {{{181.94f, -4.47f, 4}, {184.85f, -4.02f, 1}, {187.06f, -4.45f, 3}}},        // 41
    {{{182.09f, -0.48f, 2}, {184.67f, 0.02f, 1}, {187.42f, 0.0f, 1}}},           // 42
    {{{181.21f, 3.55f, 5}, {184.68f, 4.0f, 1}, {186.67f, 3.54f, 4}}},            // 43
    {{{181.21f, 7.53f, 4}, {184.23f, 7.55f, 5}, {187.69f, 7.99f, 1}}},           // 44
    {{{181.12f, 11.53f, 4}, {184.49f, 11.56f, 3}, {187.45f, 11.53f, 2}}},        // 45
    {{{182.643f, 15.994f, 1}, {184.27f, 15.56f, 5}, {187.63f, 15.53f, 2}}},      // 46
    {{{181.84f, 19.52f, 4}, {184.68f, 20.0f, 1}, {186.99f, 19.53f, 3}}},         // 47
    {{{181.94f, 23.54f, 5}, {184.828f, 23.56f, 4}, {187.67f, 24.0f, 1}}},        // 48
    {{{182.11f, 27.54f, 2}, {184.8f, 27.98f, 1}, {186.67f, 27.53f, 5}}},         // 49
    {{{181.918f, 31.539f, 4}, {184.809f, 31.98f, 1}, {187.07f, 31.53f, 3}}},     // 50
}};

// The three seats of `floor`; none for a floor outside the table.
constexpr std::optional<std::array<SeatPlace, kSeatsPerFloor>> SeatsOfFloor(int floor) {
    // Checked before the subtraction below: floor 0 would become -1, and the cast to an unsigned
    // type would make that a huge index.
    if (floor < 1 || floor > kSeatTableFloors) {
        return std::nullopt;
    }
    // Floor 7 reads index 6, whose first seat is at 28.938, -7.393. The caller gets a copy of the
    // row.
    return kSeatTable[static_cast<std::size_t>(floor - 1)];
}

// One seat by its position from 0 to 2, left to right: SeatOf(7, 2) gives the seat at 30.67,
// -7.385 with pose 3. A bad floor and a bad position both give an empty result, so the caller
// cannot tell them apart.
constexpr std::optional<SeatPlace> SeatOf(int floor, int position) {
    auto seats = SeatsOfFloor(floor);
    if (!seats || position < 0 || position >= kSeatsPerFloor) {
        return std::nullopt;
    }
    return (*seats)[static_cast<std::size_t>(position)];
}

// The floors each building holds, lowest first; their desks exist once the company has built
// them.
struct DeskBuilding {
    std::string_view where;  // GameManager::WhereMap
    // The last floor is firstFloor + floors - 1; for "sea" that is 13 + 6 - 1 = 18.
    int firstFloor;
    int floors;
};

// The ranges follow each other without a gap or an overlap, so a floor belongs to at most one
// building. A range must stay within kSeatTableFloors, or SeatOf has no seat for its upper floors.
inline constexpr DeskBuilding kDeskBuildings[] = {
    {"main", 1, 6}, {"jungle", 7, 6}, {"sea", 13, 6}, {"forest", 19, 6}, {"space", 25, 6},
};

}  // namespace catcorp
