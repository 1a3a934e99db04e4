#pragma once

#include <string>

// The "--name value" pairs of a bench tool's command line, handed to `take` one by one. A flag
// without its value, or one `take` does not know (it returns false), ends in `usage`.
template <class Take>
void readFlagPairs(int argc, char** argv, void (*usage)(const char*), Take take) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc)
            usage(("missing value for " + flag).c_str());
        std::string value = argv[++i];
        if (!take(flag, value))
            usage(("unknown flag or value: " + flag + " " + value).c_str());
    }
}
