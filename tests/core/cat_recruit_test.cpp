// Drawn cards joining the roster: new cats take the next index, owned cats and the starter
// fill their owner's gauge, and a saved roster comes back in its order.

#include <gtest/gtest.h>

#include <algorithm>

#include "cats/cat_recruit.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"

namespace catcorp {
namespace {

// A company with the starter and `others` more cats (normal 2, 3, ...), as a load leaves it.
void Company(GameManager& gm, int others) {
    // A default CatData is the starter itself, normal 1 with id 0, so index 0 needs no filling in.
    std::vector<CatData> cats(1);
    for (int i = 1; i <= others; ++i) {
        CatData cat;
        // Ids follow the index while numbers run one ahead: with 4 others the roster is normal 1
        // to 5 at indices 0 to 4.
        cat.CatId = i;
        cat.CatNumber = i + 1;
        cats.push_back(cat);
    }
    roster::Replace(gm, cats);
    gm.CatCount = static_cast<int>(cats.size());
}

// The number travels through PickedCatNo and the kind as an argument. The result is the roster
// index of the drawn cat, the owner's index for a duplicate, or -1 for a refused draw.
int Draw(GameManager& gm, const char* kind, int number) {
    gm.PickedCatNo = number;
    return GachaGoGo(gm, kind, "2026-12-25");
}

// Each case gets its own company, and its steps run in order on it, so a later step can draw what
// an earlier one added. For example, rare 12 joins four others and the starter at index 5, and its
// second draw returns 5 again with the gauge at 1 and the count still 6.
TEST(CatRecruit, NewCatsAndDuplicates) {
    struct Step {
        const char* kind;
        int number;
        int index;  // expected roster index (the owner's for a duplicate)
        bool duplicate;
        int gauge;  // that cat's gauge afterwards
        int count;  // CatCount afterwards
    };
    struct Case {
        const char* what;
        int others;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the starter on a fresh account", 0, {{"normal", 1, 0, true, 1, 1}}},
        {"the starter after a reload, its key owned", 4, {{"normal", 1, 0, true, 1, 5}}},
        {"a new rare 12, then again",
         4,
         {{"rare", 12, 5, false, 0, 6}, {"rare", 12, 5, true, 1, 6}}},
        {"a new premium event cat, then a second one",
         0,
         {{"premium", 40, 1, false, 0, 2},
          {"premium", 36, 2, false, 0, 3},
          {"premium", 40, 1, true, 1, 3}}},
        {"an owned normal cat", 2, {{"normal", 3, 2, true, 1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager gm(GameServices{});
        Company(gm, c.others);
        int recruited = 0;
        // Counts announcements for new cats and duplicates alike: the event is expected once per
        // draw, not once per new cat.
        auto sub = gm.events().subscribe<CatRecruited>([&](const CatRecruited&) { ++recruited; });
        int duplicates = 0;
        for (const Step& s : c.steps) {
            EXPECT_EQ(Draw(gm, s.kind, s.number), s.index) << s.kind << s.number;
            EXPECT_EQ(gm.isDuplicate, s.duplicate);
            duplicates += s.duplicate ? 1 : 0;
            // The index was checked just above, but EXPECT does not stop the test, so a wrong
            // expected index in the table would read past the end here.
            EXPECT_EQ(gm.CatLevelGauge[s.index], s.gauge);
            EXPECT_EQ(gm.CatCount, s.count);
            EXPECT_EQ(roster::Count(gm), static_cast<std::size_t>(s.count));
            EXPECT_EQ(gm.CatKind[s.index], s.kind);
            EXPECT_EQ(gm.CatNumber[s.index], s.number);
        }
        EXPECT_TRUE(roster::InStep(gm));
        EXPECT_EQ(gm.GachaCount, static_cast<int>(c.steps.size()));
        EXPECT_EQ(gm.DuplicateCount, duplicates);
        EXPECT_EQ(recruited, static_cast<int>(c.steps.size()));
        // An id must equal its index, also for the cats added by draws.
        for (std::size_t i = 0; i < roster::Count(gm); ++i) {
            EXPECT_EQ(gm.CatId[i], static_cast<int>(i));
        }
    }
}

// Floor and position -1 with CatIsLocate "false" are the state of a cat not placed anywhere. The
// owned key has to be in Inven from the first draw.
TEST(CatRecruit, ANewCatStartsRestingAtLevelOneWithItsKeyOwned) {
    GameManager gm(GameServices{});
    Company(gm, 0);
    ASSERT_EQ(Draw(gm, "rare", 12), 1);
    const CatData& cat = gm.catData[1];
    EXPECT_EQ(cat.CatId, 1);
    EXPECT_EQ(cat.CatLevel, 1);
    EXPECT_EQ(cat.CatFloor, -1);
    EXPECT_EQ(cat.CatPosition, -1);
    EXPECT_EQ(cat.CatIsLocate, "false");
    EXPECT_EQ(cat.CatRelation, "0-0-0");
    EXPECT_EQ(cat.CatLevelGauge, 0);
    EXPECT_EQ(cat.CatItem, "");
    EXPECT_EQ(gm.CatKindKr[1], "cat");
    EXPECT_EQ(gm.DataNo, 1);
    EXPECT_NE(std::find(gm.Inven.begin(), gm.Inven.end(), "rare-12"), gm.Inven.end());
}

// Covers numbers below and above the range as well as an unknown kind. A refusal must leave no
// trace: no new cat, no counted draw, no gauge filled.
TEST(CatRecruit, ACatTheCatalogueDoesNotHaveIsRefused) {
    const struct {
        const char* kind;
        int number;
    } cases[] = {{"normal", 0}, {"normal", 39}, {"rare", 34}, {"premium", 41}, {"tabby", 1}};
    for (const auto& c : cases) {
        GameManager gm(GameServices{});
        Company(gm, 1);
        EXPECT_EQ(Draw(gm, c.kind, c.number), -1) << c.kind << c.number;
        EXPECT_EQ(roster::Count(gm), 2u);
        EXPECT_EQ(gm.GachaCount, 0);
        EXPECT_EQ(gm.CatLevelGauge, (std::vector<int>{0, 0}));
    }
}

TEST(CatRecruit, ACountOutOfStepWithTheRosterNeverLosesTheNewCat) {
    GameManager gm(GameServices{});
    Company(gm, 3);
    gm.CatCount = 2;  // behind the roster's four cats
    // Taking the index from CatCount would give 2, a place already held by another cat. The new
    // cat goes to 4, the end of the real roster, and the count becomes 5 rather than 2 + 1.
    ASSERT_EQ(Draw(gm, "premium", 7), 4);
    EXPECT_EQ(gm.CatCount, 5);
    EXPECT_EQ(gm.CatKind[4], "premium");
    EXPECT_TRUE(roster::InStep(gm));
}

TEST(CatRecruit, ARestartRebuildsTheRosterInTheSavedOrder) {
    GameManager before(GameServices{});
    Company(before, 0);
    // The first element spells out std::pair to give the list its element type; the others follow
    // it.
    for (auto [kind, number] : {std::pair{"premium", 40}, {"rare", 12}, {"normal", 7}}) {
        Draw(before, kind, number);
    }
    Draw(before, "rare", 12);  // a duplicate: gauge 1
    before.CatDataSave();
    ASSERT_TRUE(before.catJson.has_value());

    GameManager after(GameServices{});
    // Only the saved text passes from one game to the other, so the kinds, gauges, owned keys and
    // CatKindKr checked below must all be rebuilt from it.
    ASSERT_TRUE(after.CatLoad(*before.catJson));
    EXPECT_EQ(after.CatCount, 4);
    EXPECT_EQ(after.CatKind, (std::vector<std::string>{"normal", "premium", "rare", "normal"}));
    EXPECT_EQ(after.CatNumber, (std::vector<int>{1, 40, 12, 7}));
    EXPECT_EQ(after.CatLevelGauge, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(after.Inven,
              (std::vector<std::string>{"normal-1", "premium-40", "rare-12", "normal-7"}));
    EXPECT_EQ(after.CatKindKr, std::vector<std::string>(4, "cat"));
    // Drawn again after the restart, an owned cat is still a duplicate of the same cat.
    EXPECT_EQ(Draw(after, "normal", 7), 3);
    EXPECT_TRUE(after.isDuplicate);
}

}  // namespace
}  // namespace catcorp
