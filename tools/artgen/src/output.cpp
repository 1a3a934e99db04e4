#include "output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace catcorp::artgen {

namespace fs = std::filesystem;

namespace {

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

// Removes pictures an earlier run drew that this run no longer draws (a cat that lost its own
// right-facing drawings, a renamed part), so no stale picture is ever shown. Only the cast's own
// folders are swept.
bool pruneStale(const fs::path& out, const std::set<fs::path>& written, std::string& error) {
    for (const char* folder : {"Cat", "Animation"}) {
        std::error_code ec;
        fs::path dir = out / folder;
        if (!fs::is_directory(dir, ec)) {
            continue;
        }
        std::vector<fs::path> stale, dirs;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            const fs::path& p = it->path();
            if (it->is_directory()) {
                dirs.push_back(p);
            }
            if (it->is_regular_file() && (p.extension() == ".svg" || p.extension() == ".json") &&
                !written.count(p.lexically_normal())) {
                stale.push_back(p);
            }
        }
        if (ec) {
            error = "cannot list " + dir.string() + ": " + ec.message();
            return false;
        }
        for (const fs::path& p : stale) {
            if (!fs::remove(p, ec) && ec) {
                error = "cannot remove " + p.string() + ": " + ec.message();
                return false;
            }
        }
        // Folders left empty go too, deepest first.
        std::sort(dirs.begin(), dirs.end(), [](const fs::path& a, const fs::path& b) {
            return a.string().size() > b.string().size();
        });
        for (const fs::path& d : dirs) {
            if (fs::is_empty(d, ec)) {
                fs::remove(d, ec);
            }
        }
    }
    return true;
}

}  // namespace

bool writeCast(const std::string& outDir, const std::vector<GeneratedFile>& files,
               std::string& error) {
    std::set<fs::path> written;
    for (const GeneratedFile& f : files) {
        fs::path file = (fs::path(outDir) / f.path).lexically_normal();
        if (!writeIfChanged(file, f.text, error)) {
            return false;
        }
        written.insert(file);
    }
    return pruneStale(fs::path(outDir), written, error);
}

}  // namespace catcorp::artgen
