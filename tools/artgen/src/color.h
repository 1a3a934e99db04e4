#pragma once

#include <string>
#include <string_view>

namespace catcorp::artgen {

// An sRGB colour; the cast is written as "#RRGGBB" in the trait sheet.
struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..255
};

// Parses "#RRGGBB"; returns false for anything else.
bool parseHex(std::string_view text, Rgb& out);
std::string hex(const Rgb& c);
Rgb mix(const Rgb& a, const Rgb& b, double t);  // t = 0 gives a, 1 gives b
double lightness(const Rgb& c);                 // 0 (black) .. 1 (white)

// Shades used throughout the cast, all derived from one colour.
std::string shade(std::string_view colour, double towardsInk);   // darker, warm
std::string tint(std::string_view colour, double towardsWhite);  // lighter
// The outline of a shape of this colour: a warm dark shade, never pure black.
std::string outlineOf(std::string_view colour);

inline constexpr std::string_view kInk = "#4F3634";
inline constexpr std::string_view kBlush = "#FF8FA3";
inline constexpr std::string_view kNosePink = "#F39AA6";

}  // namespace catcorp::artgen
