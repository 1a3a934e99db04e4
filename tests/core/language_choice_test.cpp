// The first launch speaks the device's language when the game has it; a language the player
// chose before wins over the device's.

#include <gtest/gtest.h>

#include "core/preference_keys.h"
#include "core_fixture.h"

namespace catcorp {
namespace {

using testing::MemoryPrefs;
using testing::RecordingView;

// One row of the table: the language name a device reports and the LanguageNumebr expected after
// Start.
struct SystemCase {
    const char* system;
    int language;
};

TEST(LanguageChoice, AFirstLaunchFollowsTheSystemLanguage) {
    const SystemCase cases[] = {
        {"ko", 0},    {"ko_KR", 0},   {"en", 1},
        {"en_US", 1}, {"English", 1}, {"zh", 2},
        {"zh_CN", 2}, {"zh-Hant", 2}, {"ChineseSimplified", 2},
        {"ja", 3},    {"ja_JP", 3},   {"Japanese", 3},
        {"fr", 0},    {"de_DE", 0},   {"", 0},
    };
    for (const SystemCase& c : cases) {
        RecordingView view;
        // Each row gets its own empty preferences, because a stored language wins over the
        // system's and could carry one row's result into the next. Names outside the four
        // languages, such as "fr" or the empty string, are expected to give 0, the same number as
        // "ko".
        MemoryPrefs prefs;
        GameServices services;
        services.view = &view;
        services.prefs = &prefs;
        services.device.systemLanguage = c.system;
        GameManager gm(services);
        gm.Start();
        EXPECT_EQ(gm.LanguageNumebr, c.language) << "system language '" << c.system << "'";
    }
}

TEST(LanguageChoice, ALanguageKeptOnTheDeviceWinsOverTheSystems) {
    RecordingView view;
    MemoryPrefs prefs;
    // The stored 2 differs from the 3 that "ja_JP" gives on a first launch, so the result shows
    // which source won.
    prefs.SetInt(prefkeys::LanguageNumebr, 2);
    GameServices services;
    services.view = &view;
    services.prefs = &prefs;
    services.device.systemLanguage = "ja_JP";
    GameManager gm(services);
    gm.Start();
    EXPECT_EQ(gm.LanguageNumebr, 2);
}

}  // namespace
}  // namespace catcorp
