// catcorp-soundgen: renders every track and effect of the game from its sound sheets.
//   catcorp-soundgen --src assets/sounds/_src --out DIR [--page FILE]
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#include "generate.h"

using namespace catcorp::soundgen;

// Loads the score, makes its sounds in memory, writes them as WAV files and, when asked, writes
// the page that lists them. The first step that fails prints its error and ends the run with 1;
// missing folders give 2.
int main(int argc, char** argv) {
    std::string src, out, page;
    // Arguments are taken in pairs, so a last flag without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--src") {
            src = argv[i + 1];
        } else if (a == "--out") {
            out = argv[i + 1];
        } else if (a == "--page") {
            page = argv[i + 1];
        }
    }
    if (src.empty() || out.empty()) {
        std::cerr << "usage: catcorp-soundgen --src DIR --out DIR [--page FILE]\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    Score score;
    if (!loadScore(src, score, error)) {
        std::cerr << "catcorp-soundgen: " << error << "\n";
        return 1;
    }
    std::vector<MadeSound> made(score.sounds.size());
    for (std::size_t i = 0; i < score.sounds.size(); ++i) {
        if (!makeSound(score, score.sounds[i], made[i], error)) {
            std::cerr << "catcorp-soundgen: " << error << "\n";
            return 1;
        }
        // Only a note: the sound is kept and written at the lower level.
        if (made[i].level.peakLimited) {
            std::cerr << "catcorp-soundgen: note: " << made[i].name
                      << " is held below its loudness by its peaks (" << made[i].loudness.loudestDb
                      << " dB)\n";
        }
    }
    // Comes after the whole loop because writeSounds also deletes WAV files that are not in the
    // list it gets; a partial list would remove good files. It also means a sound that cannot be
    // made leaves the output folder as it was.
    if (!writeSounds(made, out, error)) {
        std::cerr << "catcorp-soundgen: " << error << "\n";
        return 1;
    }
    if (!page.empty()) {
        std::ofstream file(page, std::ios::binary | std::ios::trunc);
        file << contactPage(made);
        if (!file.good()) {
            std::cerr << "catcorp-soundgen: " << page << ": cannot be written\n";
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "catcorp-soundgen: " << made.size() << " sounds in " << out << " ("
              << static_cast<int>(seconds * 1000) << " ms)\n";
    return 0;
}
