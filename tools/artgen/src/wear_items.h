#pragma once

#include <functional>
#include <map>
#include <string>

#include "color.h"
#include "extras.h"
#include "look.h"
#include "svg.h"

// The catalogue of what cats wear and hold, split by where it goes; wear.cpp looks items up
// here. Each entry draws itself in the units of its place (see wear.h).
namespace catcorp::artgen::items {

using Draw = std::function<std::string(const Look&, double t, const std::string& c)>;

struct Item {
    Slot slot;
    const char* colour;  // default colour, "" when the item has fixed colours
    Draw draw;
};

// Filled and outlined in a darker shade of its own colour; filled only; a line.
inline Style S(const std::string& fill, double w = 2.2) {
    return Style::outlined(fill, shade(fill, 0.5), w);
}
inline Style F(const std::string& fill) {
    return Style::filled(fill);
}
inline Style Ln(const std::string& c, double w) {
    return Style::line(c, w);
}
inline const std::string kGold = "#FFD23F";
inline const std::string kSilver = "#D7DEE6";
inline const std::string kWhite = "#FFFFFF";

using PropDraw = std::function<std::string(const Look&)>;

// Shapes several items share.
std::string maskBand(double t, const std::string& c, double top, double bottom);
std::string star(double x, double y, double r, const std::string& c);
std::string cone(double bx, double by, double w, double tipx, double tipy, const std::string& c);
std::string jacket(const std::string& c, const std::string& shirt, bool lapels);
// A loose top over the whole torso, its shoulders at height `shoulderY`.
std::string looseTop(const std::string& c, double shoulderY);

// Items on the face and on the head (head units).
const std::map<std::string, Item>& headItems();
// Items round the neck, on the body and on the back (torso units).
const std::map<std::string, Item>& bodyItems();
// Things held at work and toys (prop units).
const std::map<std::string, PropDraw>& props();

}  // namespace catcorp::artgen::items
