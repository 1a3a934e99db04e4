/*
 * Turns "#RRGGBB" text into numbers and back, and derives darker, lighter and outline colours by
 * mixing. The derived shades take and return text: they parse the colour, blend it towards a fixed
 * target and format the result. A colour that does not parse is replaced by a fallback instead of
 * raising an error.
 */
#include "color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace catcorp::artgen {

namespace {
// Returns -1 for a character that is no hex digit; parseHex relies on that.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Rgb parsedOr(std::string_view colour, Rgb fallback) {
    Rgb c;
    return parseHex(colour, c) ? c : fallback;
}
}  // namespace

bool parseHex(std::string_view text, Rgb& out) {
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = hexDigit(text[static_cast<std::size_t>(i) + 1]);
        if (v[i] < 0) {
            return false;
        }
    }
    // Two digits make one channel: "4F" gives 4 * 16 + 15 = 79. out is set only here, so a failed
    // parse leaves it unchanged.
    out = Rgb{static_cast<double>(v[0] * 16 + v[1]), static_cast<double>(v[2] * 16 + v[3]),
              static_cast<double>(v[4] * 16 + v[5])};
    return true;
}

// Channels are clamped before rounding, so each prints as two digits and the text fits the 8 bytes
// with its end mark.
std::string hex(const Rgb& c) {
    auto ch = [](double x) { return static_cast<int>(std::lround(std::clamp(x, 0.0, 255.0))); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double lightness(const Rgb& c) {
    return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0;
}

std::string shade(std::string_view colour, double towardsInk) {
    Rgb ink;
    parseHex(kInk, ink);
    return hex(mix(parsedOr(colour, ink), Rgb{40, 26, 26}, towardsInk));
}

std::string tint(std::string_view colour, double towardsWhite) {
    return hex(mix(parsedOr(colour, Rgb{200, 200, 200}), Rgb{255, 255, 255}, towardsWhite));
}

std::string outlineOf(std::string_view colour) {
    Rgb c = parsedOr(colour, Rgb{200, 200, 200});
    Rgb ink;
    parseHex(kInk, ink);
    // Light coats get the house ink softened by their own colour; dark coats a deeper shade.
    if (lightness(c) > 0.45) {
        // White gives #7B6867: the red channel is 79 + (255 - 79) * 0.25 = 123.
        return hex(mix(ink, c, 0.25));
    }
    return hex(mix(c, Rgb{30, 20, 22}, 0.6));
}

}  // namespace catcorp::artgen
