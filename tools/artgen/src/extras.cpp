/*
 * Reads hand-drawn SVG fragments into Extra records. The folder reader gathers the .svg paths,
 * sorts them and passes the text of each to the parser, which picks out the slot and the inner
 * markup by plain text search, not with an XML parser. The first bad file ends the whole load with
 * a reason in error.
 */
#include "extras.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace catcorp::artgen {

bool parseExtra(const std::string& name, const std::string& text, Extra& out, std::string& error) {
    auto open = text.find("<svg");
    auto openEnd = open == std::string::npos ? open : text.find('>', open);
    // The last closing tag is taken, so a nested svg element stays inside the markup.
    auto close = text.rfind("</svg>");
    if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos ||
        close < openEnd) {
        error = name + ".svg: no <svg> root";
        return false;
    }
    std::string root = text.substr(open, openEnd - open);
    auto at = root.find("data-slot=\"");
    if (at == std::string::npos) {
        error = name + ".svg: the root needs data-slot=\"head|face|neck|body|back\"";
        return false;
    }
    // 11 is the length of data-slot=" including the quote, so the value runs from there to the
    // next quote.
    std::string slot = root.substr(at + 11, root.find('"', at + 11) - (at + 11));
    // Slot::BehindHead has no entry, so a fragment cannot ask for it.
    static const std::map<std::string, Slot> slots = {{"head", Slot::Head},
                                                      {"face", Slot::Face},
                                                      {"neck", Slot::Neck},
                                                      {"body", Slot::Body},
                                                      {"back", Slot::Back}};
    auto it = slots.find(slot);
    if (it == slots.end()) {
        error = name + ".svg: unknown data-slot " + slot;
        return false;
    }
    out.name = name;
    out.slot = it->second;
    out.markup = text.substr(openEnd + 1, close - openEnd - 1);
    return true;
}

bool loadExtrasFolder(const std::string& dir, std::vector<Extra>& out, std::string& error) {
    namespace fs = std::filesystem;
    out.clear();
    std::error_code ec;
    // The error_code form keeps a path that cannot be examined from throwing; it counts as no
    // folder.
    if (dir.empty() || !fs::is_directory(dir, ec)) {
        return true;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // If the folder cannot be opened, the iterator starts at its end, the loop does nothing and
    // the reason is found here.
    if (ec) {
        error = "cannot list " + dir + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        // A file that did not open has its fail bit set without the end-of-file bit, so it is
        // caught here.
        if (!in && !in.eof()) {
            error = "cannot read " + f.string();
            return false;
        }
        Extra x;
        if (!parseExtra(f.stem().string(), text.str(), x, error)) {
            return false;
        }
        out.push_back(std::move(x));
    }
    return true;
}

}  // namespace catcorp::artgen
