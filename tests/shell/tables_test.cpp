// The shell's content tables name only texts that exist in every language and pictures that
// exist.

#include "table_check.h"

#include <algorithm>
#include <iterator>

#include "economy/tables/reward_effects.h"
#include "shell/tables/play_buttons.h"
#include "shell/tables/story_cuts.h"

namespace catcorp::testing {
namespace {

TEST(ShellTables, PlayScreenButtonsAndCounters) {
    std::vector<std::string> keys;
    std::vector<std::string> sprites;
    for (const PlayButton& b : kPlayButtons) {
        // A button may have no label; it then adds no key, but its picture is still checked.
        if (!b.labelKey.empty()) {
            keys.emplace_back(b.labelKey);
        }
        sprites.emplace_back(b.picture);
    }
    // Counters add only their icons, so no text key of theirs is checked here.
    for (const TopBarCounter& c : kTopBarCounters) {
        sprites.emplace_back(c.icon);
    }
    ExpectLocalisedAndDrawn(keys, sprites);
}

TEST(ShellTables, StoryCutsReadExistingCaptionsOnPanelsThatHaveThem) {
    std::vector<std::string> keys;
    for (const StoryCut& cut : kStoryCuts) {
        // Panels count from 1, matching the picture names built below, so a cut within these
        // bounds has its panel's picture checked too.
        EXPECT_GE(cut.panel, 1);
        EXPECT_LE(cut.panel, kStoryPanelCount);
        if (!cut.captionKey.empty()) {
            keys.emplace_back(cut.captionKey);
            // A caption on a panel without a caption text would never be read.
            EXPECT_NE(std::ranges::find(kStoryCaptionPanels, cut.panel),
                      std::end(kStoryCaptionPanels))
                << cut.captionKey << " is on panel " << cut.panel;
        }
    }
    std::vector<std::string> sprites = {"Story/exclamation", "Story/caption-box"};
    // Goes by the panel count, not by the cuts, so a panel that no cut uses still needs its
    // picture; a count of 3 would ask for Story/cut1 to Story/cut3.
    for (int n = 1; n <= kStoryPanelCount; ++n) {
        sprites.push_back("Story/cut" + std::to_string(n));
    }
    ExpectLocalisedAndDrawn(keys, sprites);
}

TEST(ShellTables, RewardEffects) {
    std::vector<std::string> sprites;
    for (const RewardEffect& e : kRewardEffects) {
        sprites.emplace_back(e.picture);
    }
    // With no keys the language loop checks nothing, yet the language directory must still load,
    // or the helper returns before it looks at a picture.
    ExpectLocalisedAndDrawn({}, sprites);
}

}  // namespace
}  // namespace catcorp::testing
