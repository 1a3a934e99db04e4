/*
 * Draws a contact sheet with a row for each cat and a column for each kind of picture. castColumns
 * turns a cat into ordered file names, findFile looks for them under the roots, and
 * renderCastSheet fits, mirrors and blends the results into square cells. A picture that is
 * missing or fails to load leaves a red cross and a line in failures, and the sheet carries on.
 */
#include "cast_sheet.h"

#include <algorithm>
#include <filesystem>

#include "label_font.h"
#include "platform/sdl/svg_raster.h"
#include "sheet.h"

namespace fs = std::filesystem;

namespace catcorp::art {
namespace {

constexpr sdl::Rgba kBackground{255, 246, 233, 255};
constexpr sdl::Rgba kInk{79, 54, 52, 255};
constexpr sdl::Rgba kCell{255, 251, 244, 255};
constexpr sdl::Rgba kFail{220, 40, 40, 255};

std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Any kind other than normal and rare, premium included, gives 's'.
char letterOf(const std::string& kind) {
    return kind == "normal" ? 'n' : kind == "rare" ? 'r' : 's';
}

// Clips to the image, so a rectangle may start or end outside it.
void fill(sdl::RgbaImage& img, int x0, int y0, int w, int h, sdl::Rgba c) {
    for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x)
            img.set(x, y, c);
}

// The order of roots outranks the extension: a .png in the first root beats an .svg in the second.
// The error code keeps a failed check from throwing, so it counts as not found.
std::string findFile(const std::vector<std::string>& roots, const std::string& name) {
    for (const std::string& root : roots)
        for (const char* ext : {".svg", ".png"}) {
            const fs::path p = fs::path(root) / (name + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec))
                return p.string();
        }
    return {};
}

}  // namespace

void mirror(sdl::RgbaImage& image) {
    // Stops at half the width, since going on would swap the pairs back; an odd middle column
    // stays put.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width / 2; ++x) {
            const sdl::Rgba a = image.at(x, y);
            image.set(x, y, image.at(image.width - 1 - x, y));
            image.set(image.width - 1 - x, y, a);
        }
}

// Candidates run from preferred to fallback, and the flag says whether the fallback gets mirrored:
// side_work serves "4 work R" flipped and "2 work L" as it is. Normal 7 gives n07 for the face but
// n7 for the portrait.
std::vector<CastColumn> castColumns(const CastMember& cat) {
    const std::string code = std::string(1, letterOf(cat.kind)) + twoDigits(cat.number);
    const std::string portrait = std::string(1, letterOf(cat.kind)) + std::to_string(cat.number);
    const std::string anim = "Animation/" + cat.kind + "/0" + std::to_string(cat.number) + "/";
    return {
        {"face", {"Cat/face/" + code, code}, false},
        {"portrait", {"Cat/portrait/" + portrait, portrait}, false},
        {"avatar",
         {"Cat/avatar/" + cat.kind + std::to_string(cat.number),
          cat.kind + std::to_string(cat.number)},
         false},
        {"1 front", {anim + "front_work"}, false},
        {"2 work L", {anim + "side_work_L", anim + "side_work"}, false},
        {"3 play L", {anim + "side_playing_L", anim + "side_playing"}, false},
        {"4 work R", {anim + "side_work_R", anim + "side_work"}, true},
        {"5 play R", {anim + "side_playing_R", anim + "side_playing"}, true},
        // The figure the collection book's page shows: its special pose where it has one.
        {"book", {anim + "special", anim + "idle"}, false},
    };
}

sdl::RgbaImage renderCastSheet(const std::string& title, const std::vector<CastMember>& cats,
                               const std::vector<std::string>& roots, int cell,
                               std::vector<std::string>& failures) {
    const int pad = 10;
    const int labelW = 90;
    const int titleH = 60;
    const int headH = 30;
    // Must equal the number of entries castColumns returns, as it sets the sheet's width and
    // indexes the headings.
    const std::size_t columns = 9;
    sdl::RgbaImage sheet(labelW + int(columns) * (cell + pad) + pad,
                         titleH + headH + int(cats.size()) * (cell + pad) + pad);
    fill(sheet, 0, 0, sheet.width, sheet.height, kBackground);
    drawLabel(sheet, pad, 18, title, 4, kInk);
    // The headings below come from the first cat, so an empty list ends with the title alone.
    if (cats.empty())
        return sheet;
    const auto heads = castColumns(cats.front());
    for (std::size_t c = 0; c < columns; ++c)
        drawLabel(sheet, labelW + int(c) * (cell + pad), titleH + 6, heads[c].title, 2, kInk);

    for (std::size_t r = 0; r < cats.size(); ++r) {
        const CastMember& cat = cats[r];
        const int y0 = titleH + headH + int(r) * (cell + pad);
        drawLabel(sheet, pad, y0 + cell / 2 - 7,
                  std::string(1, letterOf(cat.kind)) + twoDigits(cat.number), 2, kInk);
        const auto cols = castColumns(cat);
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const int x0 = labelW + int(c) * (cell + pad);
            fill(sheet, x0, y0, cell, cell, kCell);
            std::string path;
            bool plain = false;
            for (std::size_t k = 0; k < cols[c].candidates.size() && path.empty(); ++k) {
                path = findFile(roots, cols[c].candidates[k]);
                // For a file that was found, true just when it is the last of several candidates.
                plain = k + 1 == cols[c].candidates.size() && cols[c].candidates.size() > 1;
            }
            sdl::ImageResult img;
            if (path.empty()) {
                img.error = "missing";
            } else if (path.ends_with(".svg")) {
                // Fits the width first, then the height if that came out too tall: a 1:2 drawing
                // in a cell of 100 becomes 100 by 200, then 50 by 100.
                img = sdl::rasterizeSvgFile(path, cell, 0);
                if (img && img.image.height > cell)
                    img = sdl::rasterizeSvgFile(path, 0, cell);
            } else {
                img = sdl::loadImageFile(path);
            }
            if (!img) {
                for (int i = 0; i < cell; ++i) {
                    fill(sheet, x0 + i, y0 + i, 2, 2, kFail);
                    fill(sheet, x0 + cell - 1 - i, y0 + i, 2, 2, kFail);
                }
                // The line names the preferred candidate, even when a later one was found but
                // failed to load.
                failures.push_back(cols[c].candidates.front() + ": " + img.error);
                continue;
            }
            if (plain && cols[c].mirrorPlain)
                mirror(img.image);
            blendOnto(sheet, img.image, x0 + (cell - img.image.width) / 2,
                      y0 + (cell - img.image.height) / 2);
        }
    }
    return sheet;
}

}  // namespace catcorp::art
