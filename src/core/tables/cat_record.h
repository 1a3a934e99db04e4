#pragma once

// One owned cat of the roster record ("CatData"), stated once. Each row is one member of
// CatData, in stored order (its name is its key in the saved JSON), with its stored type, the
// value of a fresh cat, and the range a stored value must lie in (tables/record_ranges.h). A
// member present but of the wrong type or out of range is damage, as in the account record: the
// stored roster is kept, never overwritten with a guess.
//
// The ranges say what is known today: a level is at least 1 and a placed cat is on a floor and
// a seat numbered from 0 (-1: not placed). Each cat's maximum level comes with the cat
// catalogue, and the floors and seats a building has with the buildings; their rows tighten
// then.

#include "core/tables/record_ranges.h"

// clang-format off
#define CATCORP_CAT_RECORD(X)                                          \
    /* member        stored        new       range */                  \
    X(CatId,         int,          0,        AtLeast(0))               \
    X(CatKind,       std::string,  "normal", Text)                     \
    X(CatNumber,     int,          1,        AtLeast(1))               \
    X(CatLevel,      int,          1,        AtLeast(1))               \
    X(CatFloor,      int,          -1,       AtLeast(-1))              \
    X(CatPosition,   int,          -1,       AtLeast(-1))              \
    X(CatIsLocate,   std::string,  "false",  Flag)                     \
    X(CatLevelGauge, int,          0,        NotNegative)              \
    X(CatRelation,   std::string,  "0-0-0",  Text)                     \
    X(CatItem,       std::string,  "",       Text)
// clang-format on
