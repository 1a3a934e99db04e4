#pragma once

// Where a rare cat holds its work prop on its page of the collection book: the centre of the
// idle figure's "Obj" part, in halves of the figure's width and height from its middle (x to
// the right, y up). Most rare cats hold it low at their left paw; the few whose prop is long,
// heavy or held up have their own place.

#include <array>

#include "platform/geometry.h"

namespace catcorp {

struct HeldObjectPlace {
    int number;  // the rare cat
    Vec2 at;
};

inline constexpr Vec2 kHeldObjectDefault{-0.57f, -0.52f};

inline constexpr std::array<HeldObjectPlace, 7> kHeldObjectPlaces{{
    {4, {-0.503f, -0.501f}},
    {6, {-0.481f, -0.52f}},
    {16, {-0.405f, -0.533f}},
    {17, {-0.398f, -0.126f}},
    {21, {-0.474f, -0.352f}},
    {22, {-0.485f, -0.314f}},
    {33, {-0.408f, -0.195f}},
}};

constexpr Vec2 HeldObjectPlaceOf(int rareNumber) {
    for (const HeldObjectPlace& place : kHeldObjectPlaces) {
        if (place.number == rareNumber) {
            return place.at;
        }
    }
    return kHeldObjectDefault;
}

}  // namespace catcorp
