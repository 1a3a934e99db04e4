// Cat levels: the price and condition of each level, the profile's level-up and the
// inventory's all-level-up, with their shortage paths.

#include <gtest/gtest.h>

#include <limits>

#include "cats/cat_level.h"
#include "cats/roster.h"
#include "core/game_manager.h"
#include "core_fixture.h"

namespace catcorp {
namespace {

using testing::RecordingView;

// Pins down the arithmetic of cat levels, then drives it through the two presses that buy them.
// The first test asks the price, condition and pay functions directly. The fixture's tests set a
// roster and a purse, press, and read back levels, gauges, coins and messages. A level-up needs
// the gauge to reach the level's condition and the purse to cover the price; both amounts are then
// taken off. High prices are held at kIntMax.
constexpr int kIntMax = std::numeric_limits<int>::max();

// Fields without a parameter here keep the defaults of CatData.
CatData Cat(int id, const char* kind, int number, int level, int gauge) {
    CatData cat;
    cat.CatId = id;
    cat.CatKind = kind;
    cat.CatNumber = number;
    cat.CatLevel = level;
    cat.CatLevelGauge = gauge;
    return cat;
}

TEST(CatLevelPrice, WorkedPricesConditionsAndPay) {
    GameManager gm(GameServices{});
    const struct {
        const char* kind;
        int level;
        int price;
        int condition;
        int pay;
    } cases[] = {
        {"normal", 1, 11700, 10, 100},      {"normal", 2, 27600, 11, 110},
        {"normal", 3, 51400, 12, 120},      {"normal", 10, 900000, 19, 190},
        {"rare", 1, 16800, 10, 125},        {"rare", 2, 37350, 10, 145},
        {"rare", 3, -1, 11, 165},           {"rare", 10, 900000, 13, 305},
        {"premium", 1, 20000, 10, 400},     {"premium", 4, 80000, 10, 700},
        {"premium", 5, 100000, 10, 800},    {"premium", 6, 181800, 10, 900},
        {"premium", 9, -1, 10, 1200},       {"premium", 10, 400000, 11, 1300},
        {"normal", 31, kIntMax, 40, 400},   {"rare", 33, kIntMax, 21, 765},
        {"premium", 39, kIntMax, 13, 4200}, {"tabby", 5, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.level));
        // A price of -1 marks a row whose price is not checked; its condition and pay still are.
        if (c.price >= 0) {
            EXPECT_EQ(CatLevelUpPriceCalculate(gm, 0, c.kind, c.level, 0), c.price);
        }
        EXPECT_EQ(CatLevelUpConditionCount(c.kind, c.level), c.condition);
        EXPECT_EQ(CatSalaryCalculate(gm, c.level, c.kind), c.pay);
    }
    // The limit is reached first at 31, 33 and 39.
    EXPECT_LT(CatLevelUpPriceCalculate(gm, 0, "normal", 30, 0), kIntMax);
    EXPECT_LT(CatLevelUpPriceCalculate(gm, 0, "rare", 32, 0), kIntMax);
    EXPECT_LT(CatLevelUpPriceCalculate(gm, 0, "premium", 38, 0), kIntMax);
}

class CatLevelUpTest : public ::testing::Test {
  protected:
    CatLevelUpTest() {
        GameServices services;
        services.view = &view;
        gm = std::make_unique<GameManager>(services);
    }
    // The count and the purse are set after the roster, so every case starts from known values
    // although one GameManager serves the whole test.
    void Roster(const std::vector<CatData>& cats, double coins) {
        roster::Replace(*gm, cats);
        gm->CatCount = static_cast<int>(cats.size());
        gm->CoinAmount = coins;
    }
    // Messages pile up in the view, so a test that presses more than once clears them first.
    bool Shortage() const { return view.messages.count("ShortCoinModal") > 0; }

    // Declared before gm because gm is given its address: members are destroyed in reverse order,
    // so the view outlives the game.
    RecordingView view;
    std::unique_ptr<GameManager> gm;
};

TEST_F(CatLevelUpTest, SingleAndBulkPresses) {
    enum Press { Single, Bulk };
    const struct {
        const char* what;
        CatData cat;
        double coins;
        Press press;
        int level;
        int gauge;
        double spent;
        bool shortage;
        bool readyAgain;
    } cases[] = {
        {"ready with the exact price", Cat(0, "normal", 1, 1, 10), 11700, Single, 2, 0, 11700,
         false, false},
        {"a surplus stays and is ready again", Cat(0, "normal", 1, 1, 25), 1e6, Single, 2, 15,
         11700, false, true},
        {"the bulk press goes on for free", Cat(0, "normal", 1, 1, 25), 1e6, Bulk, 3, 4, 11700,
         false, false},
        {"a premium cat at level 4", Cat(0, "premium", 3, 4, 10), 80000, Single, 5, 0, 80000, false,
         false},
        {"one coin short, single", Cat(0, "normal", 1, 1, 10), 11699, Single, 1, 10, 0, true, true},
        {"one coin short, bulk", Cat(0, "normal", 1, 1, 10), 11699, Bulk, 1, 10, 0, true, true},
        {"not ready yet", Cat(0, "normal", 1, 1, 9), 1e6, Single, 1, 9, 0, false, false},
    };
    // With gauge 25, a single press takes the condition of 10 and leaves 15, enough for level 2's
    // condition of 11, so the cat is ready again. The bulk press goes on to 15 - 11 = 4 at level
    // 3, which needs 12, and charges only the first level's 11700.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.messages.clear();
        Roster({c.cat}, c.coins);
        // The save of the previous case is still in catJson. Both of the first two cases end at
        // level 2, so finding that level in the text would not prove a new save without this
        // comparison.
        const std::optional<std::string> savedBefore = gm->catJson;
        if (c.press == Single) {
            // CatLevelUp takes no index: it works on the cat whose profile is open.
            ASSERT_TRUE(CatProfileOpen(*gm, 0));
            CatLevelUp(*gm);
        } else {
            AllCatLevelUp(*gm);
        }
        EXPECT_EQ(gm->CatLevel[0], c.level);
        EXPECT_EQ(gm->catData[0].CatLevel, c.level);
        EXPECT_EQ(gm->CatLevelGauge[0], c.gauge);
        EXPECT_DOUBLE_EQ(gm->CoinAmount, c.coins - c.spent);
        EXPECT_EQ(Shortage(), c.shortage);
        // A refused press takes nothing off the gauge, so the two cases one coin short stay ready
        // at 10 of 10.
        EXPECT_EQ(CatLevelUpReady(c.cat.CatKind, gm->CatLevel[0], gm->CatLevelGauge[0]),
                  c.readyAgain);
        if (c.level > c.cat.CatLevel) {
            EXPECT_EQ(gm->CatLevelupAvailableCount, c.readyAgain ? 1 : 0);
            // The roster is saved with the new level.
            ASSERT_TRUE(gm->catJson.has_value());
            EXPECT_NE(gm->catJson, savedBefore);
            // The closing quote in the search text keeps CatLevelGauge from matching.
            EXPECT_NE(gm->catJson->find("\"CatLevel\":" + std::to_string(c.level)),
                      std::string::npos)
                << *gm->catJson;
        }
    }
}

// The coins cover exactly one level, and the open profile must move on by itself: pay 100 becomes
// 110 and the price 11700 becomes 27600 without opening it again.
TEST_F(CatLevelUpTest, TheProfileShowsTheNewLevelsPriceAndPay) {
    Roster({Cat(0, "normal", 1, 1, 10)}, 11700);
    ASSERT_TRUE(CatProfileOpen(*gm, 0));
    EXPECT_EQ(gm->CurrentPay, 100);
    EXPECT_EQ(gm->NextPay, 110);
    EXPECT_EQ(gm->CatLevelUpPrice, 11700);
    ASSERT_TRUE(CatLevelUp(*gm));
    EXPECT_EQ(gm->ClickCatNo, 0);
    EXPECT_EQ(gm->CurrentPay, 110);
    EXPECT_EQ(gm->CatLevelUpPrice, 27600);
    EXPECT_EQ(CatLevelUpConditionCount("normal", gm->CatLevel[0]), 11);
    EXPECT_TRUE(view.IsShown(kCatLevelUpModal));
    EXPECT_TRUE(view.IsShown(kCatProfile));
}

TEST_F(CatLevelUpTest, BulkPressesTheirHardCases) {
    // A kind the table does not know has condition 0: never ready, so the press ends.
    Roster({Cat(0, "tabby", 1, 1, 50), Cat(1, "normal", 2, 1, 10)}, 1e6);
    AllLevelUpResult r = AllCatLevelUp(*gm);
    EXPECT_EQ(r.cats, 1);
    EXPECT_EQ(gm->CatLevel, (std::vector<int>{1, 2}));

    // Two cats priced at the int limit each: the sum is the real sum, not a negative one.
    Roster({Cat(0, "normal", 2, 31, 40), Cat(1, "normal", 3, 31, 40)}, 5e9);
    // Each gauge of 40 just meets the condition of level 31. The sum, 4294967294, does not fit an
    // int, so it has to be added up in a wider type.
    r = AllCatLevelUp(*gm);
    EXPECT_DOUBLE_EQ(r.price, 2.0 * kIntMax);
    EXPECT_DOUBLE_EQ(gm->CoinAmount, 5e9 - 2.0 * kIntMax);
    EXPECT_EQ(gm->CatLevel, (std::vector<int>{32, 32}));

    // Nobody ready: nothing is paid, nothing shown.
    view.messages.clear();
    // The purse is empty on purpose: a press with nobody ready costs 0 and must not be taken for a
    // shortage.
    Roster({Cat(0, "normal", 1, 1, 3)}, 0);
    r = AllCatLevelUp(*gm);
    EXPECT_EQ(r.cats, 0);
    EXPECT_FALSE(Shortage());
}

}  // namespace
}  // namespace catcorp
