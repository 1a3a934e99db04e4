// The shell's content tables name only texts that exist in every language and pictures that
// exist.

#include "table_check.h"

#include "economy/tables/reward_effects.h"
#include "shell/tables/play_buttons.h"

namespace catcorp::testing {
namespace {

TEST(ShellTables, PlayScreenButtonsAndCounters) {
    std::vector<std::string> keys;
    std::vector<std::string> sprites;
    for (const PlayButton& b : kPlayButtons) {
        if (!b.labelKey.empty()) {
            keys.emplace_back(b.labelKey);
        }
        sprites.emplace_back(b.picture);
    }
    for (const TopBarCounter& c : kTopBarCounters) {
        sprites.emplace_back(c.icon);
    }
    ExpectLocalisedAndDrawn(keys, sprites);
}

TEST(ShellTables, RewardEffects) {
    std::vector<std::string> sprites;
    for (const RewardEffect& e : kRewardEffects) {
        sprites.emplace_back(e.picture);
    }
    ExpectLocalisedAndDrawn({}, sprites);
}

}  // namespace
}  // namespace catcorp::testing
