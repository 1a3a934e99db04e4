// The odds panel as a player reads it, from the "확률 정보" button of a draw dialog: the kind
// figures are the engine's own (the truncated running totals of the weighted pick, not the
// nominal weights), every cat the draw can give is listed with its own figure in the player's
// language, and those figures add up to a whole card.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cats/catalogue.h"
#include "gacha/draw_engine.h"
#include "gacha/draw_odds.h"
#include "gacha/odds_panel.h"
#include "platform/localization.h"
#include "platform/scene/list_view.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

const std::string kStore = "Canvas/Game/StorePanel";
const std::string kRows = kStore + "/DrawSection/DrawList/Content/";
const std::string kOdds = "Canvas/Game/OddsPanel/Box/";
const char* kKinds[] = {"Normal", "Rare", "Premium"};

class OddsPanelTest : public ShellTest {
  protected:
    OddsPanelTest() {
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        engine->frame(kFrame);
    }

    void openOdds(int row, const std::string& dialog) {
        play("tap-node Canvas/Game/ShopBtn\nwait 0.5s\ntap-node " + kRows + "Row" +
             std::to_string(row) + "\nwait 1s\ntap-node Canvas/Game/" + dialog +
             "/Box/OddsBtn\nwait 1s");
        ASSERT_TRUE(dialogs().isOpen("OddsPanel"));
    }

    // Every cat's row, scrolled into view one by one: its name and its figure in percent.
    struct Line {
        std::string name;
        double percent;
    };
    std::vector<Line> catLines() {
        auto* list = find(kOdds + "CatList")->get<ListView>();
        std::vector<Line> lines;
        for (std::size_t i = 0; i < list->count(); ++i) {
            list->scrollToIndex(i);
            engine->frame(kFrame);
            const std::string row = kOdds + "CatList/Content/" + ListView::rowName(i);
            const std::string odds = text(row + "/Odds");
            EXPECT_EQ(odds.back(), '%') << odds;
            lines.push_back({text(row + "/Name"), std::strtod(odds.c_str(), nullptr)});
        }
        return lines;
    }
};

TEST_F(OddsPanelTest, TheScoutsFiguresAreTheEnginesAndItsCatsMakeAWholeCard) {
    openOdds(4, "TodayCatGachaModal");
    const DrawOdds odds = singleCardOdds();
    // The published figures of the single-card weights 54.72 / 35.34 / 4.36.
    const char* published[] = {"58.70%", "37.07%", "4.24%"};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string shown = text(kOdds + "Kinds/" + kKinds[k] + "/Odds");
        EXPECT_EQ(shown, published[k]) << kKinds[k];
        EXPECT_EQ(shown, KindOddsText(odds.kind[k])) << kKinds[k];
    }
    EXPECT_EQ(text(kOdds + "Kinds/Premium/Name"), "프리미엄");

    const std::vector<Line> lines = catLines();
    // Every cat but the event cats, which no draw gives.
    std::size_t drawable = 0;
    for (std::string_view kind : {"normal", "rare", "premium"}) {
        drawable += drawableNumbers(kind).size();
    }
    EXPECT_EQ(lines.size(), drawable);
    double sum = 0;
    for (const Line& line : lines) {
        sum += line.percent;
    }
    // Each figure is rounded to a thousandth of a percent.
    EXPECT_NEAR(sum, 100.0, 0.0005 * static_cast<double>(lines.size()));
    EXPECT_EQ(lines.front().name, engine->localization().text(CatNaming("normal", 1)));
    EXPECT_EQ(lines.back().name,
              engine->localization().text(CatNaming("premium", drawableNumbers("premium").back())));
}

TEST_F(OddsPanelTest, AClassDialogShowsItsClassDrawsFiguresInThePlayersLanguage) {
    engine->localization().setLanguage(Language::English);
    openOdds(2, "BusinessClassGachaModal");
    EXPECT_TRUE(visible(kOdds + "Tab1"));
    EXPECT_TRUE(visible(kOdds + "Tab2"));
    EXPECT_EQ(text(kOdds + "Tab1/Label"), "Class draw");
    const DrawOdds odds = classDrawOdds(kBusinessClassRates);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(text(kOdds + "Kinds/" + kKinds[k] + "/Odds"), KindOddsText(odds.kind[k]));
    }
    EXPECT_EQ(text(kOdds + "Kinds/Rare/Name"), "Rare");
    EXPECT_EQ(text(kOdds + "Note"), "Cards per draw: 7. These are the odds of each card.");
    const std::vector<Line> lines = catLines();
    double sum = 0;
    for (const Line& line : lines) {
        sum += line.percent;
    }
    EXPECT_NEAR(sum, 100.0, 0.0005 * static_cast<double>(lines.size()));
    EXPECT_EQ(lines.front().name, engine->localization().text(CatNaming("normal", 1)));
}

TEST_F(OddsPanelTest, ADrawWithoutPremiumCatsListsNone) {
    openOdds(1, "NormalClassGachaModal");
    EXPECT_EQ(text(kOdds + "Kinds/Premium/Odds"), "0.00%");
    const std::vector<Line> lines = catLines();
    EXPECT_EQ(lines.size(), 38u + 33u) << "the normal and rare cats only";
}

// The older single-kind draws have no dialog: the store's draw section opens their odds, a tab
// for each kind, every cat of the kind alike (the event cats too).
TEST_F(OddsPanelTest, TheOlderDrawsOddsHaveATabForEachKind) {
    play("tap-node Canvas/Game/ShopBtn\nwait 0.5s\ntap-node " + kStore +
         "/DrawSection/Heading/OddsBtn\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("OddsPanel"));
    struct Case {
        const char* tab;
        const char* label;
        std::size_t kind;
        std::size_t cats;
        const char* each;
    };
    const Case cases[] = {
        {"Tab1", "레어 뽑기", 1, 33, "3.030%"},
        {"Tab2", "프리미엄 뽑기", 2, 40, "2.500%"},
        {"Tab3", "노멀 뽑기", 0, 38, "2.632%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        play("tap-node " + kOdds + c.tab + "\nwait 0.3s");
        EXPECT_EQ(text(kOdds + c.tab + "/Label"), c.label);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(text(kOdds + "Kinds/" + kKinds[k] + "/Odds"),
                      k == c.kind ? "100.00%" : "0.00%");
        }
        const std::vector<Line> lines = catLines();
        ASSERT_EQ(lines.size(), c.cats);
        EXPECT_EQ(text(kOdds + "CatList/Content/" + ListView::rowName(c.cats - 1) + "/Odds"),
                  c.each);
    }
}

}  // namespace
}  // namespace catcorp::testing
