/*
 * Turns the command-line arguments into an AppOptionsResult and picks the folder for saved data.
 * parseAppOptions walks the arguments once, left to right, and stops at the first mistake, leaving
 * its message in `error`. It prints nothing itself, so the caller has to look at `help` and
 * `error` before using the options. defaultDataDir supplies the folder when no flag named one.
 */
#include <charconv>
#include <cstdlib>

#include "platform/app.h"

namespace catcorp {
namespace {

// For an unsigned type from_chars accepts no sign or leading space, and it reports overflow
// through `ec`. Comparing `end` with the end of the string refuses trailing characters: "12a"
// stops after "12" and fails.
bool parseUnsigned(const std::string& s, std::uint64_t& out) {
    if (s.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// For "720x1280" the 'x' is at index 3, so the halves are "720" and "1280". "720x" fails on its
// empty second half, "720x1280x2" on the trailing "x2". The range test runs before the casts, so
// both values fit an int, and `w` and `h` are written only on success.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    std::uint64_t a = 0, b = 0;
    if (x == std::string::npos || !parseUnsigned(s.substr(0, x), a) ||
        !parseUnsigned(s.substr(x + 1), b) || a < 90 || b < 160 || a > 8192 || b > 8192) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

std::string appUsage() {
    return "usage: catcorp [flags]\n"
           "  --headless          draw into memory with the software renderer (no window)\n"
           "  --script FILE       play a script; the exit status says whether it passed\n"
           "  --screenshots DIR   folder for the script's screenshots\n"
           "  --data-dir DIR      saved data (default: $XDG_DATA_HOME/catcorp)\n"
           "  --lang ko|en|zh|ja  language of the game\n"
           "  --seed N            seed of the random generator\n"
           "  --server URL        the backend service (http://host:port); without it, and\n"
           "                      without CATCORP_SERVER_URL, the game runs its own\n"
           "  --size WxH          window size in pixels (default 720x1280)\n";
}

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances `i` past the value, so the loop does not read it as a flag of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad flag can set `error` as well; appMain
            // tests `help` first.
            r.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(v))
                break;
            o.script = v;
        } else if (a == "--screenshots") {
            if (!value(v))
                break;
            o.screenshotDir = v;
        } else if (a == "--data-dir") {
            if (!value(v))
                break;
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!value(v))
                break;
            o.language = languageFromCode(v);
            if (!o.language) {
                r.error = "--lang must be ko, en, zh or ja, not '" + v + "'";
                break;
            }
        } else if (a == "--seed") {
            if (!value(v))
                break;
            std::uint64_t seed = 0;
            if (!parseUnsigned(v, seed)) {
                r.error = "--seed must be a whole number, not '" + v + "'";
                break;
            }
            o.seed = seed;
        } else if (a == "--server") {
            if (!value(v))
                break;
            if (v.rfind("http://", 0) != 0 || v.size() <= 7) {
                r.error = "--server must be an http:// address, not '" + v + "'";
                break;
            }
            o.serverUrl = v;
        } else if (a == "--size") {
            if (!value(v))
                break;
            o.sizeGiven = true;
            if (!parseSize(v, o.width, o.height)) {
                r.error =
                    "--size must be WIDTHxHEIGHT between 90x160 and 8192x8192, not '" + v + "'";
                break;
            }
        } else {
            r.error = "unknown flag '" + a + "'";
            break;
        }
    }
    // Runs after the loop so that --data-dir wins wherever it stands among the flags.
    if (r.error.empty() && o.dataDir.empty()) {
        o.dataDir = defaultDataDir();
    }
    return r;
}

// A relative XDG_DATA_HOME is ignored and HOME is tried next: "/home/u" gives
// "/home/u/.local/share/catcorp". With neither usable, the folder sits under the current
// directory. The path is only built here, not created.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "catcorp";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "catcorp";
    }
    return std::filesystem::current_path() / "catcorp-data";
}

}  // namespace catcorp
