// The roster's operations keep the parallel lists and the saved records describing the same
// cats, index by index, whatever the change.

#include <gtest/gtest.h>

#include "cats/roster.h"
#include "core/game_manager.h"

namespace catcorp {
namespace {

// Sets only what tells cats apart; the level, seat and other members keep their defaults.
CatData Cat(int id, const char* kind, int number) {
    CatData cat;
    cat.CatId = id;
    cat.CatKind = kind;
    cat.CatNumber = number;
    return cat;
}

TEST(RosterTest, EveryChangeKeepsTheListsAndTheRecordsInStep) {
    GameManager gm(GameServices{});
    roster::Append(gm, Cat(0, "normal", 1), roster::kStarterLabel);
    roster::Append(gm, Cat(1, "rare", 12), roster::kSavedLabel);
    ASSERT_TRUE(roster::InStep(gm));
    // The label passed to Append ends up in CatKindKr, so the starter and a saved cat differ
    // there.
    EXPECT_EQ(gm.CatKindKr, (std::vector<std::string>{"백설기", "cat"}));

    // The dereferenced result is copied, so the edits below reach the roster only through Update.
    CatData seated = *roster::At(gm, 1);
    seated.CatFloor = 3;
    seated.CatPosition = 2;
    seated.CatIsLocate = "true";
    seated.CatLevel = 4;
    ASSERT_TRUE(roster::Update(gm, 1, seated));
    EXPECT_TRUE(roster::InStep(gm));
    EXPECT_EQ(gm.CatFloor[1], 3);
    EXPECT_EQ(gm.catData[1].CatIsLocate, "true");
    EXPECT_EQ(gm.CatLevel[0], 1);  // the other cat is untouched

    // Replace drops both earlier cats. Its entries get the saved label, so index 0 now reads "cat"
    // instead of the starter's name. Inven is rebuilt as kind and number, as in "premium-40".
    roster::Replace(gm, {Cat(0, "premium", 40), Cat(1, "normal", 2), Cat(2, "rare", 3)});
    EXPECT_TRUE(roster::InStep(gm));
    EXPECT_EQ(roster::Count(gm), 3u);
    EXPECT_EQ(gm.Inven, (std::vector<std::string>{"premium-40", "normal-2", "rare-3"}));
    EXPECT_EQ(gm.CatKindKr[0], "cat");
}

TEST(RosterTest, AnIndexOutsideTheRosterChangesNothing) {
    GameManager gm(GameServices{});
    roster::Append(gm, Cat(0, "normal", 1), roster::kStarterLabel);
    // With one cat, index 1 is the first position past the end.
    EXPECT_FALSE(roster::Update(gm, 1, Cat(1, "rare", 2)));
    EXPECT_FALSE(roster::At(gm, 5).has_value());
    EXPECT_EQ(roster::Count(gm), 1u);
    EXPECT_TRUE(roster::InStep(gm));
}

TEST(RosterTest, ListsThatDriftedApartAreSeenAndNotWrittenThrough) {
    GameManager gm(GameServices{});
    roster::Append(gm, Cat(0, "normal", 1), roster::kStarterLabel);
    // The list now says 9 while the saved record still says 1. From here even the valid index 0 is
    // refused for reading and writing, so neither value is taken as the right one.
    gm.CatLevel[0] = 9;  // changed behind the roster's back
    EXPECT_FALSE(roster::InStep(gm));
    EXPECT_FALSE(roster::Update(gm, 0, Cat(0, "normal", 1)));
    EXPECT_FALSE(roster::At(gm, 0).has_value());
}

}  // namespace
}  // namespace catcorp
