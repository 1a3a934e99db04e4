// catcorp-artgen: draws the cat cast from its trait sheet.
//   catcorp-artgen --traits assets/cats/traits.json --extras assets/cats/extras --out DIR
#include <iostream>
#include <string>

#include "output.h"
#include "pictures.h"
#include "traits.h"
#include "wear.h"

using namespace catcorp::artgen;

namespace {

// An empty dir is no error: loadExtrasFolder then succeeds with an empty list, which is what keeps
// --extras optional.
bool loadExtras(const std::string& dir, std::string& error) {
    std::vector<Extra> list;
    if (!loadExtrasFolder(dir, list, error)) {
        return false;
    }
    setExtras(std::move(list));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string traits, extras, out;
    // Arguments are read in pairs of flag and value. An unknown flag is skipped together with its
    // value, and a last flag without a value is not looked at.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--traits") {
            traits = argv[i + 1];
        } else if (a == "--extras") {
            extras = argv[i + 1];
        } else if (a == "--out") {
            out = argv[i + 1];
        }
    }
    // Exit code 2 means wrong usage; 1 means that loading, drawing or writing failed.
    if (traits.empty() || out.empty()) {
        std::cerr << "usage: catcorp-artgen --traits FILE [--extras DIR] --out DIR\n";
        return 2;
    }
    std::string error;
    TraitSheet sheet;
    // The extras have to be set before generateAll draws the cast.
    if (!loadTraitSheet(traits, sheet, error) || !loadExtras(extras, error)) {
        std::cerr << "catcorp-artgen: " << error << "\n";
        return 1;
    }
    std::vector<GeneratedFile> files;
    if (!generateAll(sheet, files, error)) {
        std::cerr << "catcorp-artgen: " << error << "\n";
        return 1;
    }
    // Writing starts after the whole cast was generated, so a drawing error leaves the output
    // folder untouched.
    if (!writeCast(out, files, error)) {
        std::cerr << "catcorp-artgen: " << error << "\n";
        return 1;
    }
    std::cout << "catcorp-artgen: " << sheet.cats.size() << " cats, " << files.size()
              << " files in " << out << "\n";
    return 0;
}
