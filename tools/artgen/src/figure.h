#pragma once

#include <string>
#include <vector>

#include "look.h"

// A cat's figure at its desk, split into parts the game moves on their own (breathing body,
// typing arms, wagging tail, batting paw, twitching ears). Figures are drawn in design units
// (head about 100 wide, the cat sitting on y = 0) and scaled into the figure's SVG, whose centre
// is the seat point.
namespace catcorp::artgen {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

struct FigurePart {
    std::string name;    // "Body", "Head", "Tail", "Arm_L", ...
    std::string motion;  // how the game may move it: breathe, type, wag, bat, twitch, nod, pulse
    Box box;             // design units
    double pivotX = 0, pivotY = 0;
    std::string markup;  // design units
    std::string defs;    // gradients the markup refers to
    std::string blink;   // the head with its eyes closed (design units), heads only
};

// Idle is the cat sitting on its own in the collection book, facing the viewer, its whole body
// in view (a rare cat with its work prop beside it, "Obj"); Special is the standing pose of the
// few cats whose book page shows them holding something up (the trait "special").
enum class Pose { FrontWork, SideWork, SidePlaying, Idle, Special };

// `facing` is -1 for the side poses as drawn (looking left) and 1 for a cat's own right-facing
// drawing; it is ignored for the front pose.
std::vector<FigurePart> drawFigure(const Look& look, Pose pose, int facing);

// The torso seen from the front, in torso units (see wear.h), with its pattern, clothes and
// neckwear; `back` adds what hangs behind it (capes, wings).
std::string drawTorso(const Look& look, bool back);

// Design units to the figure's SVG units: x' = x * kFigureScale, y' = (y - kSeatY) * kFigureScale.
inline constexpr double kFigureScale = 0.24;
inline constexpr double kSeatY = -120;
// The figure's box in design units (centred on the seat point).
// At a front desk the cat sits higher, on a tall chair behind the desk, so that its face clears
// the desk and whatever stands on it.
inline constexpr double kFrontLift = 30;
inline constexpr Box kFigureBox{-125, -280, 250, 320};

}  // namespace catcorp::artgen
