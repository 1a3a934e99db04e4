#pragma once

#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/text.h"

namespace catcorp {

// What the renderer draws, in order, in window pixels. The scene flattens itself into this
// list each time it is drawn; the renderer (SDL) needs to know nothing about nodes.
struct DrawCommand {
    enum class Kind {
        Sprite,  // picture `resource` in `rect`
        Fill,    // solid colour in `rect`
        Text     // `text` laid out in `rect`
    };
    Kind kind = Kind::Fill;
    bool ui = false;  // world commands come first, interface commands after

    // The unrotated destination rectangle, pixels, top-left origin; the picture is rotated by
    // `rotation` degrees clockwise on screen around the rectangle's centre.
    Rect rect;
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    Color color;  // straight RGBA, all tints multiplied in

    std::string_view resource;  // sprite name (Sprite), valid until the scene changes
    float fill = 1.0f;          // fraction shown from the left (gauges)
    bool preserveAspect = false;

    std::string_view text;  // resolved text (Text), valid until the scene changes
    float fontSize = 0.0f;  // pixels
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    float minFontSize = 0.0f;   // pixels; 0 = no shrinking
    Color outlineColor;         // straight RGBA, the same tints as `color` multiplied in
    float outlineWidth = 0.0f;  // pixels; 0 = no outline

    bool clipped = false;
    Rect clip;  // pixels, when clipped (scroll views)
};

using DrawList = std::vector<DrawCommand>;

}  // namespace catcorp
