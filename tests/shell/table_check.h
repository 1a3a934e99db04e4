#pragma once

// The check every content table gets: each text key it names is in all four languages, and
// each picture it names exists among the game's sprites.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/localization.h"

namespace catcorp::testing {

inline void ExpectLocalisedAndDrawn(const std::vector<std::string>& keys,
                                    const std::vector<std::string>& sprites) {
    Localization lang;
    ASSERT_TRUE(lang.loadDirectory(std::filesystem::path(CATCORP_SOURCE_DIR) / "assets/lang"));
    for (const std::string& key : keys) {
        for (Language l : kAllLanguages) {
            EXPECT_TRUE(lang.has(l, key))
                << "\"" << key << "\" has no " << languageCode(l) << " text";
        }
    }
    const AssetPaths paths;
    for (const std::string& sprite : sprites) {
        EXPECT_TRUE(paths.sprite(sprite).has_value()) << "no picture " << sprite;
    }
}

}  // namespace catcorp::testing
