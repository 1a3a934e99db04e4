// The cat profile as a player meets it: its face, name and level, the level-up button and the
// dialog it opens, the back key closing one after the other; and every cat's name and face in
// the game's four languages and sprites.

#include <gtest/gtest.h>

#include "cats/cat_level.h"
#include "cats/catalogue.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "shell_fixture.h"
#include "table_check.h"

namespace catcorp::testing {
namespace {

// Puts a small company of cats straight into the game state, opens a profile by the cat's id and
// plays tap scripts against the dialogs. The game state is checked between scripts, so the coins
// and levels behind the screen are compared as well as the texts on it. A separate test without
// the fixture walks the table of cat kinds and gathers the text keys and sprite paths to be
// checked.
class CatProfileTest : public ShellTest {
  protected:
    void Company(std::vector<CatData> cats, double coins) {
        for (std::size_t i = 0; i < cats.size(); ++i) {
            // The id is the place in the list, whatever the caller set. That is why the tests can
            // open cat 0 or 1 and then look at catData with the same number.
            cats[i].CatId = static_cast<int>(i);
        }
        roster::Replace(*gm, cats);
        // The count is kept beside the roster and has to be set along with it.
        gm->CatCount = static_cast<int>(cats.size());
        gm->CoinAmount = coins;
    }
};

// Leaves CatId alone, since Company numbers the cats.
CatData Cat(const char* kind, int number, int level, int gauge) {
    CatData cat;
    cat.CatKind = kind;
    cat.CatNumber = number;
    cat.CatLevel = level;
    cat.CatLevelGauge = gauge;
    return cat;
}

TEST_F(CatProfileTest, LevelUpFromTheProfileThenBackTwice) {
    // A gauge of 25 is enough for the first level-up, which takes 10, and the 15 left over still
    // cover the 11 asked at level 2. The second try can therefore fail on coins alone.
    Company({Cat("normal", 1, 1, 25), Cat("rare", 12, 3, 2)}, 20000);
    ASSERT_TRUE(CatProfileOpen(*gm, 0));
    play(R"(
wait 1s
expect-text Canvas/Game/CatProfile/Box/CatProfileName "백설기"
expect-text Canvas/Game/CatProfile/Box/CatProfileLevel "Lv.1"
expect-text Canvas/Game/CatProfile/Box/CatLevelSlider/GaugeText "25 / 10"
expect-visible Canvas/Game/CatProfile/Box/CatLevelUpBtn
expect-hidden Canvas/Game/CatProfile/Box/CatLevelUpBtnDeactive
tap-node Canvas/Game/CatProfile/Box/CatLevelUpBtn
wait 1s
expect-visible Canvas/Game/CatLevelUpModal/Box/CatLevelUpImg
expect-text Canvas/Game/CatLevelUpModal/Box/Message "백설기 사원, Lv.2 달성!"
back
wait 1s
expect-hidden Canvas/Game/CatLevelUpModal
expect-visible Canvas/Game/CatProfile
expect-text Canvas/Game/CatProfile/Box/CatProfileLevel "Lv.2"
expect-text Canvas/Game/CatProfile/Box/CatLevelSlider/GaugeText "15 / 11"
)");
    // The first level-up costs 11700, which leaves 8300 of the 20000.
    EXPECT_DOUBLE_EQ(gm->CoinAmount, 20000 - 11700);
    EXPECT_EQ(gm->catData[0].CatLevel, 2);
    // Ready again, but 27600 coins are more than the 8300 left: the shortage, nothing spent.
    play(R"(
tap-node Canvas/Game/CatProfile/Box/CatLevelUpBtn
wait 1s
expect-visible Canvas/Game/ShortCoinModal
)");
    EXPECT_DOUBLE_EQ(gm->CoinAmount, 8300);
    EXPECT_EQ(gm->catData[0].CatLevel, 2);
    // The shortage lies over the profile, so the first back closes it and the second closes the
    // profile.
    play(R"(
back
wait 1s
expect-hidden Canvas/Game/ShortCoinModal
back
wait 1s
expect-hidden Canvas/Game/CatProfile
)");
    // With the profile closed no cat is selected any more, which is written as -1.
    EXPECT_EQ(gm->ClickCatNo, -1);
}

TEST_F(CatProfileTest, ACatThatIsNotReadyShowsTheGreyButton) {
    // With a billion coins, money cannot be what holds the level-up back; the gauge of 3 out of 10
    // is.
    Company({Cat("normal", 1, 1, 0), Cat("premium", 7, 4, 3)}, 1e9);
    ASSERT_TRUE(CatProfileOpen(*gm, 1));
    play(R"(
wait 1s
expect-text Canvas/Game/CatProfile/Box/CatProfileName "장뉴비"
expect-text Canvas/Game/CatProfile/Box/CatLevelSlider/GaugeText "3 / 10"
expect-hidden Canvas/Game/CatProfile/Box/CatLevelUpBtn
expect-visible Canvas/Game/CatProfile/Box/CatLevelUpBtnDeactive
expect-text Canvas/Game/CatProfile/Box/CatLevelUpBtnDeactive/Price "80K"
tap-node Canvas/Game/CatProfile/Box/CatLevelUpBtnDeactive
wait 1s
expect-hidden Canvas/Game/CatLevelUpModal
)");
    EXPECT_EQ(gm->catData[1].CatLevel, 4);
    EXPECT_FALSE(CatProfileOpen(*gm, 2));  // no such cat: nothing opens over it
}

TEST(CatCatalogue, EveryCatHasItsNameInFourLanguagesAndItsFace) {
    std::vector<std::string> keys, sprites;
    int cats = 0;
    for (const CatKindInfo& kind : kCatKinds) {
        // Cat numbers start at 1 within their kind and run up to and including its count.
        for (int n = 1; n <= kind.count; ++n, ++cats) {
            keys.push_back(CatNaming(kind.kind, n));
            sprites.push_back("Cat/face/" + GetProfileImageRoute(kind.kind, n));
        }
    }
    // Pins the total over all kinds, so a row lost from the table fails here instead of quietly
    // shortening the lists. Adding a cat means raising this number.
    EXPECT_EQ(cats, 111);
    // The fixed texts of the profile and level-up dialogs go through the same check as the names.
    keys.insert(keys.end(), {"cat_level", "cat_profile_pay_now", "cat_profile_pay_next",
                             "cat_profile_gauge", "cat_profile_levelup", "cat_profile_not_ready",
                             "cat_levelup_title", "cat_levelup_message"});
    ExpectLocalisedAndDrawn(keys, sprites);
}

}  // namespace
}  // namespace catcorp::testing
