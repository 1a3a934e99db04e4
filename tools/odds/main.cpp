// oddsdoc --lang <assets/lang> --out <docs/odds.md>: writes the published draw odds.

#include <fstream>
#include <iostream>
#include <string>

#include "odds_page.h"
#include "platform/localization.h"

// Loads the language tables and writes the odds page built with them to the output file, giving
// exit code 2 for missing flags and 1 for a failed load or write.
int main(int argc, char** argv) {
    std::string lang;
    std::string out;
    // Flags are read in pairs; an unknown flag is passed over with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--lang") {
            lang = argv[i + 1];
        } else if (flag == "--out") {
            out = argv[i + 1];
        }
    }
    if (lang.empty() || out.empty()) {
        std::cerr << "usage: oddsdoc --lang <assets/lang folder> --out <odds.md>\n";
        return 2;
    }
    catcorp::Localization names;
    if (!names.loadDirectory(lang)) {
        std::cerr << "oddsdoc: the language tables in " << lang << " did not load\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << catcorp::oddsPage(names);
    // Closing flushes the last buffered text, so the test below also catches a write that fails
    // only then.
    file.close();
    if (!file) {
        std::cerr << "oddsdoc: could not write " << out << "\n";
        return 1;
    }
    return 0;
}
