// Seating as the player does it: a tap on a desk of a built floor opens the seat dialog, a card
// picked and the seat button sit the cat down (banked first, saved after) with its figure at
// the desk in the desk's pose; an occupied desk offers only its cat and the rest button; a
// loaded roster puts everyone back at their desks with no save.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cats/desk_figure.h"
#include "cats/roster.h"
#include "cats/seat_desks.h"
#include "cats/seating.h"
#include "cats/tables/seat_table.h"
#include "economy/rounding.h"
#include "platform/clock.h"
#include "platform/scene/button.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

constexpr const char* kDialog = "Canvas/Game/ArrangeModal/Box";
constexpr const char* kCards =
    "Canvas/Game/ArrangeModal/Box/ArrangeScrollView/"
    "ArrangeScrollViewContent/";

class SeatingTest : public ShellTest {
  protected:
    SeatingTest() { dialogs().show("PlayScreen"); }
    // A cat into the roster, resting unless a desk is given.
    void addCat(const std::string& kind, int number, int floor = -1, int position = -1) {
        CatData cat;
        cat.CatId = static_cast<int>(roster::Count(*gm));
        cat.CatKind = kind;
        cat.CatNumber = number;
        if (floor > 0) {
            cat.CatIsLocate = "true";
            cat.CatFloor = floor;
            cat.CatPosition = position;
        }
        roster::Append(*gm, cat, roster::kSavedLabel);
    }
    // The roster is set; the building zooms in on its floors.
    void enterBuilding(int companyLevel = 3) {
        gm->CompanyLevel = companyLevel;
        gm->events().emit(AccountLoaded{});
        play("tap-node Building/Exterior\nwait 0.3s");
    }
    SeatDesks& desks() { return *dialogs().get<SeatDesks>(SeatDesks::kName); }
    ManualClock& clock() { return dynamic_cast<ManualClock&>(engine->clock()); }
    // The salary banked so far starts now.
    void startBanking() { login->_lastStackTime = RoundHalfEven(gm->GetNow()); }
    // The 100 s the phone was away and the second of tapping, at this salary a second.
    void expectBanked(double perSecond) {
        EXPECT_GE(login->_stackTotalTime, 100);
        EXPECT_LE(login->_stackTotalTime, 102);
        EXPECT_EQ(login->_stackedCoin, RoundHalfEven(login->_stackTotalTime * perSecond));
    }
    // The roster as last saved.
    nlohmann::json savedRoster() {
        EXPECT_TRUE(gm->catJson.has_value());
        return nlohmann::json::parse(gm->catJson.value_or("[]"));
    }
    float cardX(int card) {
        return find(std::string(kCards) + "Card" + std::to_string(card))->position().x;
    }
    float cardY(int card) {
        return find(std::string(kCards) + "Card" + std::to_string(card))->position().y;
    }
};

TEST_F(SeatingTest, AFreeDeskSeatsAPickedRestingCatInItsPoseBankedAndSaved) {
    addCat("normal", 1, 1, 0);  // at work since the bank opened
    addCat("premium", 3);
    addCat("rare", 2);
    addCat("normal", 5);
    addCat("premium", 7);
    enterBuilding();
    startBanking();
    clock().advanceSeconds(100);

    play(std::string("tap-node Seating/Desks/Desk3_1\nwait 0.8s\nexpect-visible ") + kDialog +
         "\nexpect-visible " + kDialog + "/ArrangeBtnD\nexpect-hidden " + kDialog +
         "/ArrangeBtn\nexpect-hidden " + kDialog + "/RestBtn\nexpect-hidden " + kCards + "Card1\n");
    // Every resting cat: the newest premium first, the normal cat last.
    const std::vector<int> order{5, 2, 3, 4};
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        EXPECT_TRUE(visible(std::string(kCards) + "Card" + std::to_string(order[k])));
        EXPECT_LT(cardX(order[k]), cardX(order[k + 1])) << "card " << order[k];
        EXPECT_EQ(cardY(order[k]), cardY(order[k + 1]));
    }
    EXPECT_EQ(gm->this_floor, 3);
    EXPECT_EQ(gm->this_position, 1);
    EXPECT_FALSE(gm->this_locate);

    // The rare cat picked and seated.
    play(std::string("tap-node ") + kCards + "Card3\nwait 0.3s\nexpect-visible " + kDialog +
         "/ArrangeBtn\nexpect-visible " + kCards + "Card3/Check\nexpect-text " + kDialog +
         "/Header/ArrangeLevelText \"Lv.1\"\nexpect-text " + kDialog +
         "/Header/ArrangePay \"급여 125\"\ntap-node " + kDialog +
         "/ArrangeBtn\nwait 0.8s\nexpect-hidden Canvas/Game/ArrangeModal\n");
    const Node* figure = desks().figureOf(2);
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->position().x, -0.337f);
    EXPECT_FLOAT_EQ(figure->position().y, -5.175f);
    const DeskFigure* cat = figure->get<DeskFigure>();
    EXPECT_EQ(cat->Pose, 5);
    EXPECT_EQ(gm->Numberth, 5);
    // Pose 5 is the playing side turned about: the parts of the generator, mirrored.
    EXPECT_EQ(cat->route, "Animation/rare/02/side_playing");
    EXPECT_TRUE(cat->mirrored);
    EXPECT_GT(figure->childCount(), 3u);
    EXPECT_TRUE(visible("Seating/Cats/" + figure->name() + "/Head"));
    EXPECT_TRUE(desks().desk(3, 1)->get<FloorInfo>()->isLocate);
    EXPECT_TRUE(roster::InStep(*gm));

    const nlohmann::json saved = savedRoster();
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[2]["CatIsLocate"], "true");
    EXPECT_EQ(saved[2]["CatFloor"], 3);
    EXPECT_EQ(saved[2]["CatPosition"], 1);
    EXPECT_EQ(gm->UnsavedDocuments().at("CatData"), *gm->catJson);
    // The 100 s worked before the change are banked at the old seating: the first cat alone.
    expectBanked(login->GetSalaryBase("normal", 1, 1));
}

TEST_F(SeatingTest, AnOccupiedDeskShowsOnlyItsCatAndSendsItToRest) {
    addCat("normal", 1);
    addCat("rare", 4, 3, 1);
    addCat("premium", 2);
    enterBuilding();
    startBanking();
    clock().advanceSeconds(100);
    play(std::string("tap-node Seating/Desks/Desk3_1\nwait 0.8s\nexpect-visible ") + kCards +
         "Card2\nexpect-hidden " + kCards + "Card1\nexpect-hidden " + kCards +
         "Card3\nexpect-visible " + kDialog + "/RestBtn\nexpect-hidden " + kDialog +
         "/ArrangeBtn\nexpect-hidden " + kDialog + "/ArrangeBtnD\nexpect-visible " + kDialog +
         "/Header/ArrangeImg\n");
    EXPECT_TRUE(gm->this_locate);
    EXPECT_EQ(gm->this_catname, "catName_rare_item4");
    // Its own card cannot be picked again.
    EXPECT_FALSE(find(std::string(kCards) + "Card2")->get<Button>()->interactable());

    play(std::string("tap-node ") + kDialog + "/RestBtn\nwait 0.8s\nexpect-hidden " +
         "Canvas/Game/ArrangeModal\n");
    EXPECT_EQ(desks().figureOf(1), nullptr);
    EXPECT_FALSE(desks().desk(3, 1)->get<FloorInfo>()->isLocate);
    const nlohmann::json saved = savedRoster();
    EXPECT_EQ(saved[1]["CatIsLocate"], "false");
    EXPECT_EQ(saved[1]["CatFloor"], -1);
    // Its last 100 s are paid before it leaves.
    expectBanked(login->GetSalaryBase("rare", 1, 3));

    // Free again: the dialog of the desk lists all three resting cats.
    play(std::string("tap-node Seating/Desks/Desk3_1\nwait 0.8s\nexpect-visible ") + kCards +
         "Card1\nexpect-visible " + kCards + "Card2\nexpect-visible " + kCards + "Card3\n");
}

TEST_F(SeatingTest, ANewcomerSeatsTheStarterByTappingItsDeskAndCollectsEightHours) {
    gm->FirstAccess();
    play(std::string("tap-node Building/Exterior\nwait 0.3s\n") +
         "expect-hidden Seating/Desks/Desk2_0\ntap-node Seating/Desks/Desk1_0\nwait 0.8s\n" +
         "tap-node " + kCards + "Card1\nwait 0.3s\ntap-node " + kDialog +
         "/ArrangeBtn\nwait 0.8s\ntap-node Canvas/Game/CollectBtn\nwait 1s\nexpect-text " +
         "Canvas/Game/CalculateModal/Box/AmountRow/AmountText \"291.168K\"\n");
    EXPECT_EQ(gm->CoinAmount, 50000 + 291168);
    ASSERT_NE(desks().figureOf(0), nullptr);
    EXPECT_EQ(desks().figureOf(0)->get<DeskFigure>()->Pose, 1);
}

TEST_F(SeatingTest, ALoadedRosterPutsTheSeatedCatsBackWithoutSaving) {
    addCat("normal", 1);
    addCat("premium", 40, 2, 1);
    addCat("rare", 13, 3, 0);
    const std::string stored = SerializeCatDataList(gm->catData);
    roster::Clear(*gm);
    // As the start-up road goes: the account, then the roster, then the end of loading.
    enterBuilding();
    ASSERT_TRUE(gm->CatLoad(stored));
    EXPECT_EQ(desks().figureOf(1), nullptr);
    gm->events().emit(LoadingEnded{});
    EXPECT_FALSE(gm->catJson.has_value());
    EXPECT_TRUE(gm->UnsavedDocuments().empty());
    EXPECT_EQ(login->_stackTotalTime, 0);
    struct Case {
        int catId, floor, position;
    };
    for (const Case& c : {Case{1, 2, 1}, Case{2, 3, 0}}) {
        const Node* figure = desks().figureOf(c.catId);
        ASSERT_NE(figure, nullptr) << "cat " << c.catId;
        const SeatPlace seat = *SeatOf(c.floor, c.position);
        EXPECT_FLOAT_EQ(figure->position().x, seat.x);
        EXPECT_FLOAT_EQ(figure->position().y, seat.y);
        EXPECT_EQ(figure->get<DeskFigure>()->Pose, seat.pose);
        EXPECT_TRUE(desks().desk(c.floor, c.position)->get<FloorInfo>()->isLocate);
    }
    // Rare 13 faces left in pose 4 of its own drawing, not a mirror.
    EXPECT_EQ(desks().figureOf(2)->get<DeskFigure>()->route, "Animation/rare/013/side_work_R");
    EXPECT_FALSE(desks().figureOf(2)->get<DeskFigure>()->mirrored);
    EXPECT_EQ(desks().figureOf(0), nullptr);
    // Floors above the company's level have no desks yet.
    EXPECT_TRUE(visible("Seating/Desks/Desk3_2"));
    EXPECT_FALSE(visible("Seating/Desks/Desk4_0"));
}

TEST_F(SeatingTest, EveryDeskOfTheBuiltFloorsHasItsFigureAndThePoolIsReused) {
    enterBuilding(6);
    const int desksBuilt = 6 * kSeatsPerFloor;
    for (int k = 0; k < desksBuilt; ++k) {
        addCat("normal", 1 + k % 38);
    }
    for (int k = 0; k < desksBuilt; ++k) {
        ASSERT_EQ(CatLocate(*gm, static_cast<std::size_t>(k), 1 + k / 3, k % 3, false),
                  SeatError::None);
    }
    EXPECT_EQ(desks().figuresMade(), static_cast<std::size_t>(desksBuilt));
    struct Refusal {
        const char* what;
        std::size_t cat;
        int floor, position;
        SeatError error;
    };
    addCat("rare", 1);
    gm->CompanyLevel = 7;
    for (const Refusal& r : {Refusal{"taken desk", 18, 2, 2, SeatError::DeskTaken},
                             Refusal{"a floor no building has", 18, 31, 0, SeatError::NoSuchDesk},
                             Refusal{"no such seat", 18, 1, 3, SeatError::NoSuchDesk},
                             Refusal{"no such cat", 19, 1, 0, SeatError::NoSuchCat}}) {
        EXPECT_EQ(CatLocate(*gm, r.cat, r.floor, r.position, false), r.error) << r.what;
    }
    EXPECT_EQ(CatRest(*gm, 18), SeatError::NotWorking);
    for (int k = 0; k < desksBuilt; ++k) {
        ASSERT_EQ(CatRest(*gm, static_cast<std::size_t>(k)), SeatError::None);
    }
    EXPECT_EQ(desks().figureOf(0), nullptr);
    ASSERT_EQ(CatLocate(*gm, 18, 5, 2, false), SeatError::None);
    EXPECT_EQ(desks().figuresMade(), static_cast<std::size_t>(desksBuilt));
    EXPECT_NE(desks().figureOf(18), nullptr);
    EXPECT_EQ(CatLocate(*gm, 18, 1, 0, false), SeatError::AlreadyWorking);
    // The jungle's first floor is built at level 7: its desks take cats as the main building's do.
    ASSERT_EQ(CatRest(*gm, 18), SeatError::None);
    EXPECT_EQ(CatLocate(*gm, 18, 7, 0, false), SeatError::None);
}

TEST_F(SeatingTest, CardsComePremiumNewestFirstThenRareThenNormal) {
    struct Case {
        std::vector<std::string> kinds;
        std::vector<std::size_t> order;
    };
    const std::vector<Case> cases{
        {{"normal", "premium", "rare", "premium", "normal", "rare"}, {3, 1, 2, 5, 0, 4}},
        {{"normal", "normal"}, {0, 1}},
        {{"premium", "premium", "premium"}, {2, 1, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        roster::Clear(*gm);
        for (const std::string& kind : c.kinds) {
            addCat(kind, 1);
        }
        EXPECT_EQ(LineUpCat(*gm), c.order) << c.kinds.size() << " cats";
    }
}

}  // namespace
}  // namespace catcorp::testing
