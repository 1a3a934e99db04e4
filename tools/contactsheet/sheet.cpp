/*
 * Sorts sprites into sheets and paints them. planSheets groups the sprites by folder, cuts long
 * groups into pages and fixes each sheet's title, file name and cell size; renderSheet then needs
 * nothing but one such plan. Both go through folderOf, so a label is shortened by the same folder
 * that chose the sheet. Painting runs from back to front: background, checkerboard, picture,
 * label.
 */
#include "sheet.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "label_font.h"
#include "platform/sdl/svg_raster.h"

namespace fs = std::filesystem;

namespace catcorp::art {
namespace {

constexpr sdl::Rgba kBackground{255, 246, 233, 255};  // Cream
constexpr sdl::Rgba kInk{79, 54, 52, 255};
constexpr sdl::Rgba kCheckA{255, 255, 255, 255};
constexpr sdl::Rgba kCheckB{236, 228, 220, 255};
constexpr sdl::Rgba kFail{220, 40, 40, 255};
constexpr int kLabelScale = 2;
constexpr int kPad = 16;
constexpr int kColumns = 6;

bool allDigits(std::string_view s) {
    // The empty test is needed because all_of holds for an empty text; with it, folderOf stops at
    // an empty path part.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sheet a sprite goes on: its folder, with numbered sub-folders (furniture categories)
// kept together on their parent's sheet.
std::string folderOf(const std::string& name) {
    // A name without a slash gives an empty folder, which skips the loop and ends as "(root)".
    std::string folder = name.substr(0, name.rfind('/') == std::string::npos ? 0 : name.rfind('/'));
    // Strips numbered parts from the end: "A/3/12" becomes "A/3", then "A". A path made only of
    // numbers strips down to nothing and joins the root sheet.
    while (!folder.empty()) {
        const auto slash = folder.rfind('/');
        const std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
        if (!allDigits(last))
            break;
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    }
    return folder.empty() ? std::string("(root)") : folder;
}

// The label under a sprite: its name within its sheet's folder.
std::string labelOf(const std::string& name, const std::string& folder) {
    // On the sheet of "A", the sprite "A/3/chair" is labelled "3/chair", which tells apart equal
    // names from different numbered folders.
    if (folder != "(root)" && name.rfind(folder + "/", 0) == 0)
        return name.substr(folder.size() + 1);
    return name;
}

int cellFor(const std::string& folder) {
    // "World" is matched as a prefix, so its sub-folders get the large cell too; "Boot" has to
    // match whole.
    if (folder.rfind("World", 0) == 0 || folder == "Boot" || folder == "Worldmap")
        return 380;
    return 220;
}

void fillRect(sdl::RgbaImage& img, int x0, int y0, int w, int h, sdl::Rgba c) {
    // The bounds are clipped to the image, so callers may pass rectangles that lie partly or
    // wholly outside it.
    for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x)
            img.set(x, y, c);
}

void drawCross(sdl::RgbaImage& img, int x0, int y0, int size) {
    for (int i = 0; i < size; ++i)
        for (int t = -2; t <= 2; ++t) {
            // Each diagonal is five pixels wide and so reaches two pixels past the cell at its
            // ends, which the padding between cells absorbs.
            fillRect(img, x0 + i + t, y0 + i, 1, 1, kFail);
            fillRect(img, x0 + size - 1 - i + t, y0 + i, 1, 1, kFail);
        }
}

// Splits a label into lines that fit `width` pixels, breaking anywhere when needed.
std::vector<std::string> wrap(const std::string& text, int width) {
    // A glyph takes 6 x 2 = 12 pixels with its gap, but the last one needs no gap, so one is added
    // back. For 220 pixels that is 222 / 12 = 18 characters, 214 pixels wide. The minimum of 1
    // keeps the loop below advancing in a very narrow cell.
    const int perLine = std::max(1, (width + kLabelScale) / ((kGlyphWidth + 1) * kLabelScale));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size(); i += std::size_t(perLine))
        lines.push_back(text.substr(i, std::size_t(perLine)));
    return lines;
}

}  // namespace

std::vector<SheetPlan> planSheets(const std::vector<SpriteFile>& sprites, int maxPerSheet,
                                  int cell) {
    // The map keeps folders in name order, so sheets and index come out in the same order each
    // run; within a folder the sprites keep the order they came in.
    std::map<std::string, std::vector<SpriteFile>> groups;
    for (const SpriteFile& s : sprites)
        groups[folderOf(s.name)].push_back(s);
    std::vector<SheetPlan> plans;
    for (auto& [folder, list] : groups) {
        // Guards the division below against a limit of 0 or less.
        const int per = std::max(1, maxPerSheet);
        // Rounds up: 125 sprites at 60 a page give 184 / 60 = 3 pages, of 60, 60 and 5.
        const int pages = (int(list.size()) + per - 1) / per;
        for (int page = 0; page < pages; ++page) {
            SheetPlan plan;
            std::string file = folder;
            std::replace(file.begin(), file.end(), '/', '-');
            // Turns "(root)" into "root" for the file name; the title keeps its brackets.
            std::erase_if(file, [](char c) { return c == '(' || c == ')'; });
            plan.title = folder;
            if (pages > 1) {
                plan.title += " (" + std::to_string(page + 1) + ")";
                file += "-" + std::to_string(page + 1);
            }
            plan.file = file + ".png";
            plan.cell = cell > 0 ? cell : cellFor(folder);
            const auto first = list.begin() + std::ptrdiff_t(page) * per;
            // The end is clipped to the list, since the last page is often short: page 3 of 125
            // sprites runs from 120 to 125, not 180.
            const auto last =
                list.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(list.size()),
                                                        std::ptrdiff_t(page + 1) * per);
            plan.sprites.assign(first, last);
            plans.push_back(std::move(plan));
        }
    }
    return plans;
}

void blendOnto(sdl::RgbaImage& dst, const sdl::RgbaImage& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst.height)
            continue;
        for (int x = 0; x < src.width; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst.width)
                continue;
            const sdl::Rgba s = src.at(x, y);
            // A fully clear pixel leaves the one below untouched, so the checkerboard shows
            // through.
            if (s.a == 0)
                continue;
            const sdl::Rgba d = dst.at(dx, dy);
            const int a = s.a;
            auto mix = [a](int sc, int dc) {
                // Adding 127 rounds to the nearest value instead of down: 101 over 0 at alpha 128
                // is 50.7 and gives 51.
                return std::uint8_t((sc * a + dc * (255 - a) + 127) / 255);
            };
            // The result is written opaque and the alpha of `dst` is not read, so `dst` should be
            // an opaque image, as a sheet is once its background is filled.
            dst.set(dx, dy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
        }
    }
}

sdl::RgbaImage renderSheet(const SheetPlan& plan, std::vector<std::string>& failures) {
    const int cell = plan.cell;
    const int lineH = (kGlyphHeight + 2) * kLabelScale;
    const int labelH = lineH * 3;
    const int cellW = cell + kPad;
    const int cellH = cell + labelH + kPad;
    // Fewer than six sprites make a narrower sheet. At least one column is kept, or an empty plan
    // would divide by zero in the next line.
    const int columns = std::min<int>(kColumns, std::max<int>(1, int(plan.sprites.size())));
    const int rows = (int(plan.sprites.size()) + columns - 1) / columns;
    const int titleH = 60;
    // Each cell carries its own padding on the right, so only the left margin is added: six cells
    // of 220 give 16 + 6 x 236 = 1432 pixels.
    sdl::RgbaImage sheet(kPad + columns * cellW, titleH + rows * cellH + kPad);
    fillRect(sheet, 0, 0, sheet.width, sheet.height, kBackground);
    drawLabel(sheet, kPad, 18, plan.title, 4, kInk);

    for (std::size_t i = 0; i < plan.sprites.size(); ++i) {
        const SpriteFile& s = plan.sprites[i];
        const int cx = kPad + int(i % std::size_t(columns)) * cellW;
        const int cy = titleH + int(i / std::size_t(columns)) * cellH;
        // The checkerboard makes transparent parts visible. Squares at the right and bottom edges
        // are cut to fit, as 220 is 13 squares of 16 and 12 pixels more.
        for (int y = 0; y < cell; y += 16)
            for (int x = 0; x < cell; x += 16)
                fillRect(sheet, cx + x, cy + y, std::min(16, cell - x), std::min(16, cell - y),
                         ((x + y) / 16) % 2 ? kCheckB : kCheckA);

        sdl::ImageResult img;
        if (s.path.ends_with(".svg")) {
            // Fit the picture into the cell: by width first, by height when it is tall.
            img = sdl::rasterizeSvgFile(s.path, cell, 0);
            // A picture twice as tall as wide comes out 440 high at width 220, so it is drawn
            // again from the file at height 220 rather than scaled down.
            if (img && img.image.height > cell)
                img = sdl::rasterizeSvgFile(s.path, 0, cell);
        } else {
            img = sdl::loadImageFile(s.path);
        }
        // A picture that fails costs only its own cell; the rest of the sheet is still drawn.
        if (!img) {
            drawCross(sheet, cx, cy, cell);
            failures.push_back(s.name + ": " + img.error);
        } else {
            // Centres the picture: one of 180 by 100 in a cell of 220 starts 20 to the right and
            // 60 down.
            blendOnto(sheet, img.image, cx + (cell - img.image.width) / 2,
                      cy + (cell - img.image.height) / 2);
        }
        int ly = cy + cell + 4;
        for (const std::string& line : wrap(labelOf(s.name, folderOf(s.name)), cell)) {
            // A line that would pass the room kept for labels is dropped with those after it, so a
            // long name cannot run into the row below.
            if (ly + lineH > cy + cell + labelH)
                break;
            drawLabel(sheet, cx, ly, line, kLabelScale, kInk);
            ly += lineH;
        }
    }
    return sheet;
}

}  // namespace catcorp::art
