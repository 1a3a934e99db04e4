// contactsheet: renders every sprite of the game onto PNG sheets, one sheet per sprite folder,
// with each sprite's name under it, so the whole cast can be reviewed at a glance.
//
//   contactsheet --out docs/art --root assets/sprites [--root build/generated/assets/sprites]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "platform/sdl/svg_raster.h"
#include "sheet.h"

namespace {

// Turns the command line into a folder of PNG contact sheets with an index page. Sprites found
// under the roots are planned into sheets, then each sheet is drawn, written and listed in
// index.md before the next. With --cast a second pass adds one sheet per kind of cat. A PNG that
// cannot be written ends the run at once, while pictures that cannot be drawn gather in `failures`
// across all sheets and turn the exit code to 1 at the end. Bad arguments give 2.
bool readInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, out);
    // The whole text must be used up: "12x" stops at the x and is refused, as are 0 and negative
    // numbers.
    return ec == std::errc() && ptr == end && out > 0;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: contactsheet --out DIR --root DIR [--root DIR ...] [--cast] [--per-sheet N] "
        "[--cell PIXELS]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> roots;
    std::string out;
    // Sixty sprites fill ten rows of the six columns a sheet has.
    int perSheet = 60;
    int cell = 0;
    bool cast = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cast") {
            cast = true;
            continue;
        }
        // The options below all take a value, so this one check is what lets them read argv[++i].
        if (i + 1 >= argc)
            return usage();
        if (arg == "--root")
            roots.push_back(argv[++i]);
        else if (arg == "--out")
            out = argv[++i];
        else if (arg == "--per-sheet") {
            if (!readInt(argv[++i], perSheet))
                return usage();
        } else if (arg == "--cell") {
            if (!readInt(argv[++i], cell))
                return usage();
        } else
            return usage();
    }
    if (roots.empty() || out.empty())
        return usage();

    auto sprites = catcorp::art::findSprites(roots);
    // With --cast the cats get their own sheets (every use and pose per row), so their
    // pictures and figure parts are left out of the folder sheets (the CEO's pictures,
    // "Cat/avatar/0<n>", are no cat's and stay).
    if (cast)
        std::erase_if(sprites, [](const catcorp::art::SpriteFile& s) {
            // rfind with position 0 is a prefix test: "Cat/avatar/012" is kept, "Cat/avatar/12" is
            // dropped.
            const bool ceo = s.name.rfind("Cat/avatar/0", 0) == 0;
            return s.name.rfind("Animation/", 0) == 0 || (s.name.rfind("Cat/", 0) == 0 && !ceo);
        });
    if (sprites.empty()) {
        std::fprintf(stderr, "contactsheet: no sprites under the given roots\n");
        return 1;
    }
    // Must come before the index is opened, since a file stream does not create missing folders.
    std::filesystem::create_directories(out);
    std::vector<std::string> failures;
    std::ofstream index(out + "/index.md");
    index << "# Contact sheets\n\nMade by `tools/contactsheet` from the sprite folders; one sheet "
             "per folder.\n\n";
    index << "| Sheet | Sprites |\n|---|---|\n";
    // A `cell` still at 0 leaves the picture size to planSheets, which picks it by folder.
    for (const auto& plan : catcorp::art::planSheets(sprites, perSheet, cell)) {
        const auto sheet = catcorp::art::renderSheet(plan, failures);
        const std::string err = catcorp::sdl::writePng(sheet, out + "/" + plan.file);
        if (!err.empty()) {
            std::fprintf(stderr, "contactsheet: %s: %s\n", plan.file.c_str(), err.c_str());
            return 1;
        }
        index << "| [" << plan.title << "](" << plan.file << ") | " << plan.sprites.size()
              << " |\n";
    }
    if (cast) {
        struct Kind {
            const char* name;
            int count;
        };
        // Cats are numbered from 1 without gaps, so a count is also the highest number drawn. A
        // cat above it gets no row here, and the filter above has already taken its pictures off
        // the folder sheets.
        for (const Kind k : {Kind{"normal", 38}, Kind{"rare", 33}, Kind{"premium", 40}}) {
            std::vector<catcorp::art::CastMember> cats;
            for (int n = 1; n <= k.count; ++n)
                cats.push_back({k.name, n});
            const auto sheet = catcorp::art::renderCastSheet(std::string("cats: ") + k.name, cats,
                                                             roots, 128, failures);
            const std::string file = std::string("cats-") + k.name + ".png";
            const std::string err = catcorp::sdl::writePng(sheet, out + "/" + file);
            if (!err.empty()) {
                std::fprintf(stderr, "contactsheet: %s: %s\n", file.c_str(), err.c_str());
                return 1;
            }
            index << "| [cats: " << k.name << "](" << file << ") | " << k.count
                  << " cats, 8 uses each |\n";
        }
    }
    for (const std::string& f : failures)
        std::fprintf(stderr, "contactsheet: cannot draw %s\n", f.c_str());
    // With --cast the first number leaves out the filtered cat pictures, while the second counts
    // failures from both sorts of sheet.
    std::printf("contactsheet: %zu sprites, %zu failed\n", sprites.size(), failures.size());
    return failures.empty() ? 0 : 1;
}
