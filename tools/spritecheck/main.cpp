// spritecheck: fails when a sprite the code or the required list names is missing, does not
// rasterise, or uses SVG features the game's renderer cannot draw.
//
//   spritecheck --source-dir src --manifest assets/sprites/manifest.txt
//               --root assets/sprites [--root build/generated/assets/sprites]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sprite_check.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that a wrong command line can be told from 1, which means that problems were found.
int usage() {
    std::fprintf(stderr,
                 "usage: spritecheck --root DIR... [--source-dir DIR...] [--manifest FILE...]\n");
    return 2;
}

// Opened as binary so that the text arrives byte for byte. If the file cannot be opened, `out` is
// left as it was.
bool readText(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

// Collects everything checkSprites needs: required names from the manifests, then the names found
// in the sources. Unreadable input is noted as a problem and the run goes on, so one run reports
// as much as it can.
int main(int argc, char** argv) {
    std::vector<std::string> roots, sourceDirs, manifests;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an argument in last place is wrong whatever it says.
        if (i + 1 >= argc)
            return usage();
        if (arg == "--root")
            roots.push_back(argv[++i]);
        else if (arg == "--source-dir")
            sourceDirs.push_back(argv[++i]);
        else if (arg == "--manifest")
            manifests.push_back(argv[++i]);
        else
            return usage();
    }
    if (roots.empty())
        return usage();

    catcorp::art::CheckInput input;
    input.roots = roots;
    std::vector<std::string> problems;
    // Starts with the folders on disk and grows by those the manifests name. It must be complete
    // before the sources are scanned, because a literal counts as a sprite name only if its folder
    // is in here. That way a reference into a folder which is still missing on disk is seen too.
    std::set<std::string> folders = catcorp::art::spriteFolders(roots);

    for (const std::string& m : manifests) {
        std::string text;
        if (!readText(m, text)) {
            problems.push_back(m + ": cannot be read");
            continue;
        }
        auto parsed = catcorp::art::parseManifest(text);
        // Lines with errors do not spoil the others: the names that could be parsed are used all
        // the same.
        for (const std::string& e : parsed.errors)
            problems.push_back(m + ": " + e);
        for (const std::string& n : parsed.names) {
            const auto slash = n.find('/');
            if (slash != std::string::npos)
                folders.insert(n.substr(0, slash));
        }
        input.required.insert(input.required.end(), parsed.names.begin(), parsed.names.end());
        input.notSprites.insert(input.notSprites.end(), parsed.notSprites.begin(),
                                parsed.notSprites.end());
    }

    for (const std::string& dir : sourceDirs) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            problems.push_back(dir + ": no such source folder");
            continue;
        }
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp"))
                continue;
            std::string text;
            if (!readText(it->path(), text)) {
                problems.push_back(it->path().string() + ": cannot be read");
                continue;
            }
            for (auto& ref : catcorp::art::findSpriteReferences(text, folders)) {
                // `where` and `references` grow together, and checkSprites pairs them by index, so
                // neither may be filled without the other.
                input.where.push_back(fs::relative(it->path(), dir).generic_string() + ":" +
                                      std::to_string(ref.line));
                input.references.push_back(std::move(ref));
            }
        }
    }

    const auto found = catcorp::art::checkSprites(input);
    problems.insert(problems.end(), found.begin(), found.end());
    for (const std::string& p : problems)
        std::fprintf(stderr, "spritecheck: %s\n", p.c_str());
    // The summary goes to standard output and the problems to standard error, so they can be
    // separated.
    std::printf("spritecheck: %zu required names, %zu references in code, %zu problems\n",
                input.required.size(), input.references.size(), problems.size());
    return problems.empty() ? 0 : 1;
}
