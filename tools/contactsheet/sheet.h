#pragma once

#include <string>
#include <vector>

#include "platform/sdl/rgba_image.h"
#include "sprite_check.h"

namespace catcorp::art {

// The sheets a list of sprites is laid out on: one per folder, long folders split into pages.
struct SheetPlan {
    std::string title;  // "World/main", "Common (2)"
    std::string file;   // "World-main.png", "Common-2.png"
    int cell = 0;       // picture box edge in pixels
    std::vector<SpriteFile> sprites;
};
// `cell` overrides the picture box edge of every sheet when above 0.
std::vector<SheetPlan> planSheets(const std::vector<SpriteFile>& sprites, int maxPerSheet,
                                  int cell = 0);

// Renders one sheet. Sprites that fail to load are drawn as a red cross and their names and
// reasons appended to `failures`.
sdl::RgbaImage renderSheet(const SheetPlan& plan, std::vector<std::string>& failures);

// Alpha-blends `src` onto `dst` with its top-left at (x, y).
void blendOnto(sdl::RgbaImage& dst, const sdl::RgbaImage& src, int x, int y);

}  // namespace catcorp::art
