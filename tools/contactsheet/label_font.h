#pragma once

#include <string_view>

#include "platform/sdl/rgba_image.h"

namespace catcorp::art {

// A small built-in 5x7 pixel font for the labels under each sprite on a contact sheet. Sprite
// names are plain ASCII, so this keeps the tool free of any font file.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Width in pixels of `text` drawn at `scale` (1 pixel of gap between glyphs).
int labelWidth(std::string_view text, int scale);

// Draws `text` with its top-left corner at (x, y); pixels outside the image are skipped.
// Characters without a glyph are drawn as a small box.
void drawLabel(sdl::RgbaImage& image, int x, int y, std::string_view text, int scale,
               sdl::Rgba colour);

}  // namespace catcorp::art
