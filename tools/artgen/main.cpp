// catcorp-artgen: draws the cat cast from its trait sheet.
//   catcorp-artgen --traits assets/cats/traits.json --extras assets/cats/extras --out DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "pictures.h"
#include "traits.h"
#include "wear.h"

namespace fs = std::filesystem;
using namespace catcorp::artgen;

namespace {

bool loadExtras(const std::string& dir, std::string& error) {
    std::vector<Extra> list;
    if (!loadExtrasFolder(dir, list, error)) {
        return false;
    }
    setExtras(std::move(list));
    return true;
}

// Writes only files whose text changed, so that the game's loaders and caches see real changes.
bool writeIfChanged(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::stringstream old;
            old << in.rdbuf();
            if (old.str() == text) {
                return true;
            }
        }
    }
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string traits, extras, out;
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
    if (traits.empty() || out.empty()) {
        std::cerr << "usage: catcorp-artgen --traits FILE [--extras DIR] --out DIR\n";
        return 2;
    }
    std::string error;
    TraitSheet sheet;
    if (!loadTraitSheet(traits, sheet, error) || !loadExtras(extras, error)) {
        std::cerr << "catcorp-artgen: " << error << "\n";
        return 1;
    }
    std::vector<GeneratedFile> files;
    if (!generateAll(sheet, files, error)) {
        std::cerr << "catcorp-artgen: " << error << "\n";
        return 1;
    }
    for (const GeneratedFile& f : files) {
        if (!writeIfChanged(fs::path(out) / f.path, f.text, error)) {
            std::cerr << "catcorp-artgen: " << error << "\n";
            return 1;
        }
    }
    std::cout << "catcorp-artgen: " << sheet.cats.size() << " cats, " << files.size()
              << " files in " << out << "\n";
    return 0;
}
