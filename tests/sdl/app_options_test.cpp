/*
 * Checks how command line arguments become AppOptions, and which folder holds the data when none
 * is given. Parsing reports trouble through an error text in its result, so good and bad input go
 * through the same call. The second test changes the process environment and puts it back at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app.h"

namespace catcorp {
namespace {

TEST(AppOptions, FlagsAreReadAndBadOnesAreRefusedWithTheReason) {
    const auto ok = parseAppOptions({"--headless", "--script", "a.txt", "--screenshots", "shots",
                                     "--data-dir", "/tmp/d", "--lang", "ja", "--seed", "42",
                                     "--size", "540x960", "--server", "http://127.0.0.1:8480"});
    // Asserted first, because the options mean little once parsing has reported an error.
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.script, "a.txt");
    EXPECT_EQ(ok.options.screenshotDir, "shots");
    EXPECT_EQ(ok.options.dataDir, "/tmp/d");
    EXPECT_EQ(ok.options.language, Language::Japanese);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.width, 540);
    EXPECT_EQ(ok.options.height, 960);
    EXPECT_TRUE(ok.options.sizeGiven);
    EXPECT_EQ(ok.options.serverUrl, "http://127.0.0.1:8480");
    // Tells a size that was asked for from the default one, which width and height alone cannot
    // do.
    EXPECT_FALSE(parseAppOptions({}).options.sizeGiven);

    struct Bad {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each message must quote the offending value or flag. "12x" checks that trailing characters
    // are not dropped, "10x10" has the right form and must be refused for its value, and an empty
    // script name counts as a missing value.
    const Bad bad[] = {
        {{"--lang", "fr"}, "fr"},
        {{"--lang"}, "--lang needs a value"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "12x"}, "12x"},
        {{"--size", "10x10"}, "10x10"},
        {{"--size", "720"}, "720"},
        {{"--script", ""}, "--script needs a value"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"--server", "127.0.0.1:8480"}, "127.0.0.1:8480"},
    };
    for (const Bad& b : bad) {
        const auto r = parseAppOptions(b.args);
        // Prints the flag on failure, so each case needs at least one argument.
        EXPECT_NE(r.error.find(b.mentions), std::string::npos) << b.args[0] << ": " << r.error;
    }
    EXPECT_TRUE(parseAppOptions({"--help"}).help);
}

TEST(AppOptions, DataDirDefaultsToTheXdgDataFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the pointer. After that, xdg itself
    // only serves to tell "was set" from "was not set".
    const std::string saved = xdg != nullptr ? xdg : "";
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(parseAppOptions({}).options.dataDir, "/srv/xdg/catcorp");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // XDG says relative paths are invalid
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    // Without HOME there is no folder to compare with, so the fallback is checked only when it is
    // set.
    if (!home.empty()) {
        EXPECT_EQ(defaultDataDir(), std::filesystem::path(home) / ".local/share/catcorp");
    }
    if (xdg != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace catcorp
