// The store as a player meets it, from the play screen's shop button: its draw section with
// every offer's price or tickets, the class draw dialogs with their prices by company level and
// the free button while a ticket is held, the scout dialog's gauge and buttons, the runs greyed
// while the tutorial runs, and the back key and the back button leaving in order.

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "economy/tables/buildings.h"
#include "gacha/gacha_offers.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "shell/audio_player.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

const std::string kStore = "Canvas/Game/StorePanel";
// Ends in a slash so that "Row1" can follow directly, as do the two dialog paths below; kStore
// does not.
const std::string kRows = kStore + "/DrawSection/DrawList/Content/";
const std::string kNormal = "Canvas/Game/NormalClassGachaModal/Box/";
const std::string kScout = "Canvas/Game/TodayCatGachaModal/Box/";

// Starts each test as a new company on its play screen, where the shop button can be tapped. Tests
// set tickets, gauge or level on gm before they open the store or a dialog, then compare what is
// shown.
class StoreTest : public ShellTest {
  protected:
    StoreTest() {
        // Sets up the new account, including the one normal class ticket that several tests spend.
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        engine->frame(kFrame);
    }

    void openStore() { play("tap-node Canvas/Game/ShopBtn\nwait 0.5s"); }
    // The entry's row as the list counts it (Row1 the normal class).
    void openEntry(int row) {
        // Goes through the shop button, so it must start from the play screen. With the store
        // already open, that button is hidden and the row has to be tapped directly.
        openStore();
        play("tap-node " + kRows + "Row" + std::to_string(row) + "\nwait 1s");
    }
    bool interactable(const std::string& path) {
        Node* node = find(path);
        // A missing node answers false; a node that is found must carry a Button.
        return node != nullptr && node->get<Button>()->interactable();
    }
};

TEST_F(StoreTest, TheShopButtonOpensTheStoreAndBackLeavesItWithTheCameraAndMusicBack) {
    struct Leave {
        const char* how;
        const char* script;
    };
    const Leave leaves[] = {
        {"the back button", "tap-node Canvas/Game/StorePanel/BackBtn\nwait 1s"},
        {"the back key", "back\nwait 1s"},
    };
    // The second round opens the store again from where the first left it, so it also shows that
    // leaving restored the play screen well enough to go back in.
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.how);
        openStore();
        EXPECT_TRUE(dialogs().isOpen("StorePanel"));
        EXPECT_FALSE(dialogs().isOpen("PlayScreen")) << "the store puts the play screen away";
        EXPECT_FALSE(visible("Canvas/Game/ShopBtn"));
        // The store moves the camera to the position used for full-screen panels, which is why
        // leaving has to put it back.
        EXPECT_FLOAT_EQ(engine->camera().position().x, DialogStack::kFullScreenCamera.x);
        EXPECT_EQ(gm->MainBGM->clip(), "StoreBGM");
        EXPECT_TRUE(visible(kRows + "Row1"));

        play(leave.script);
        EXPECT_FALSE(dialogs().isOpen("StorePanel"));
        EXPECT_TRUE(visible("Canvas/Game/ShopBtn"));
        EXPECT_EQ(gm->MainBGM->clip(), "PlainBGM");
        // The camera returns to the main building's own resting place, not simply to where it
        // stood before.
        EXPECT_FLOAT_EQ(engine->camera().position().x, BuildingAt("main").returnX);
        EXPECT_FLOAT_EQ(engine->camera().position().y, -0.3f);
        EXPECT_EQ(gm->CameraCondition, 0) << "back at the whole building";
        EXPECT_FALSE(gm->isModal);
    }
}

TEST_F(StoreTest, TheBackKeyClosesWhatIsOnTopFirst) {
    // Builds three layers: the odds over the class dialog over the store. Each press of back below
    // must take away just the top one and leave the others open.
    openEntry(1);
    play("tap-node " + kNormal + "OddsBtn\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("OddsPanel"));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("OddsPanel"));
    EXPECT_TRUE(dialogs().isOpen("NormalClassGachaModal"));
    EXPECT_TRUE(dialogs().isOpen("StorePanel"));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("NormalClassGachaModal"));
    EXPECT_TRUE(dialogs().isOpen("StorePanel"));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("StorePanel"));

    // The last press left the store, so openEntry() can start again from the play screen.
    openEntry(4);
    play("tap-node " + kScout + "TipBtn\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("TodayCatTipModal"));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("TodayCatTipModal"));
    EXPECT_TRUE(dialogs().isOpen("TodayCatGachaModal"));
}

// The cards of a draw made in the store go first, then the store: the store waits under them.
TEST_F(StoreTest, TheBackKeyTakesTheCardsAwayBeforeTheStore) {
    // The new company's ticket makes the free button available, so no coins are needed for this
    // draw.
    openEntry(1);
    play("tap-node " + kNormal + "FreeBtn\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("GachaCardPanel"));
    // Face down they all turn first; turned, the next press closes them.
    play("back\nwait 5s");
    EXPECT_TRUE(dialogs().isOpen("StorePanel"));
    // The close button shows once the cards are turned. Waiting for it makes sure this press
    // closes the cards and is not spent on turning them.
    play("wait-until-visible Canvas/Game/GachaCardPanel/CloseBtn 5s\nback\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_TRUE(dialogs().isOpen("StorePanel")) << "one press, one thing";
    // The only ticket went on the draw, so the entry is back to a price.
    EXPECT_EQ(text(kRows + "Row1/Price/Amount"), "x" + gm->NumberFormat(gm->NormalClassMoney));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("StorePanel"));
}

TEST_F(StoreTest, TheDialogsShowTheClassPricesOfTheCompanysLevel) {
    struct Case {
        int level;
        double normal;    // coins
        double business;  // coins
    };
    // Business class costs twice the normal class at each of these levels, for example 2 x 264600
    // = 529200 at level 7.
    const Case cases[] = {{1, 3600, 7200}, {7, 264600, 529200}, {19, 3573900, 7147800}};
    // With the starter ticket left, the dialog would show the free button in place of the draw
    // button and its price.
    gm->NormalClassGachaTicket = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Set before the dialog opens, so the prices read below belong to this level.
        gm->CompanyLevel = c.level;
        openEntry(1);
        EXPECT_EQ(text(kNormal + "DrawBtn/PriceRow/Price"), "x" + gm->NumberFormat(c.normal));
        // Ten draws cost ten times one, with no discount: 36000 coins at level 1.
        EXPECT_EQ(text(kNormal + "TenBtn/PriceRow/Price"), "x" + gm->NumberFormat(c.normal * 10));
        play("tap-node " + kNormal + "CloseBtn\nwait 1s");
        EXPECT_EQ(text(kRows + "Row2/Price/Amount"), "x" + gm->NumberFormat(c.business));
        // First class is always 1000 diamonds.
        EXPECT_EQ(text(kRows + "Row3/Price/Amount"), "x" + gm->NumberFormat(1000));
        // Back to the play screen, where the next round's openEntry() looks for the shop button.
        play("tap-node Canvas/Game/StorePanel/BackBtn\nwait 1s");
    }
}

TEST_F(StoreTest, ATicketShowsTheFreeButtonInPlaceOfThePrice) {
    struct Case {
        const char* dialog;
        int row;
        // Points at the ticket count of the class, so one loop can set it for all three dialogs.
        int GameManager::*tickets;
    };
    const Case cases[] = {
        {"NormalClassGachaModal", 1, &GameManager::NormalClassGachaTicket},
        {"BusinessClassGachaModal", 2, &GameManager::BusinessClassGachaTicket},
        {"FirstClassGachaModal", 3, &GameManager::FirstClassGachaTicket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::string box = std::string("Canvas/Game/") + c.dialog + "/Box/";
        const std::string row = kRows + "Row" + std::to_string(c.row);
        // Two tickets rather than one, so the text must show the actual count. Zero comes first
        // and also clears the starter ticket.
        for (int tickets : {0, 2}) {
            SCOPED_TRACE(std::to_string(tickets) + " tickets");
            (*gm).*c.tickets = tickets;
            openEntry(c.row);
            ASSERT_TRUE(dialogs().isOpen(c.dialog));
            EXPECT_EQ(visible(box + "FreeBtn"), tickets > 0);
            EXPECT_EQ(visible(box + "DrawBtn"), tickets == 0);
            if (tickets > 0) {
                // The text is Korean because the fixture sets that language, and it carries the
                // count of 2 set above.
                EXPECT_EQ(text(box + "FreeBtn/PriceRow/Price"), "2장 보유");
                EXPECT_EQ(text(row + "/Price/Amount"), "2장 보유");
                EXPECT_EQ(find(row + "/Price")->get<Image>()->resource(), "Common/btn-bg02");
            } else {
                // rfind with position 0 only looks at the start of the text: it gives 0 when the
                // text begins with x and npos otherwise.
                EXPECT_EQ(text(row + "/Price/Amount").rfind('x', 0), 0u) << "a price";
            }
            // The run of ten asks for coins (or diamonds) whatever the tickets.
            EXPECT_TRUE(visible(box + "TenBtn"));
            play("tap-node " + box + "CloseBtn\nwait 1s\ntap-node " + kStore + "/BackBtn\nwait 1s");
        }
    }
}

// The free button spends the ticket, not the coins.
TEST_F(StoreTest, TheFreeButtonDrawsWithTheTicketAndTheStoreShowsThePriceAgain) {
    // Checked first, because with any other count the free button or the zero below would mean
    // something else.
    ASSERT_EQ(gm->NormalClassGachaTicket, 1) << "a new company's starter ticket";
    const double coins = gm->CoinAmount;
    openEntry(1);
    play("tap-node " + kNormal + "FreeBtn\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("NormalClassGachaModal")) << "it goes when its draw starts";
    EXPECT_EQ(gm->NormalClassGachaTicket, 0);
    // An exact comparison: coins spent or earned at any moment since the start of the test would
    // fail it.
    EXPECT_EQ(gm->CoinAmount, coins);
    // One normal class draw deals seven cards.
    EXPECT_EQ(gm->gacha().lastReveal().draw.cards.size(), 7u);
    EXPECT_EQ(text(kRows + "Row1/Price/Amount"), "x" + gm->NumberFormat(gm->NormalClassMoney));
}

// The combined and the older draws draw from their entries at once, each with its own offer.
TEST_F(StoreTest, TheDirectEntriesDrawTheirOffer) {
    struct Case {
        int row;
        std::size_t cards;
        int diamonds;      // spent
        bool filledCard;   // the older draws leave the single card unfilled
        const char* kind;  // of the one card, when the offer fixes it
    };
    // Rows 5 to 7 are the combined draws, cheaper by the run: five single ones would cost 2500
    // diamonds against 2300, and ten would cost 5000 against 4500. The older draws in rows 8 to 11
    // take no diamonds.
    const Case cases[] = {
        {5, 1, 500, true, ""},       {6, 5, 2300, true, ""},   {7, 10, 4500, true, ""},
        {8, 1, 0, false, "rare"},    {9, 1, 0, false, "rare"}, {10, 1, 0, false, "premium"},
        {11, 1, 0, false, "normal"},
    };
    openStore();
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        // Refilled each round, so that a row never fails for what the rows before it spent. The
        // dearest asks for 4500 diamonds.
        gm->DiaAmount = 10000;
        gm->CoinAmount = 1e9;
        const int diamonds = gm->DiaAmount;
        auto* list = find(kStore + "/DrawSection/DrawList")->get<ListView>();
        // The list counts from 0 and the row names from 1, so Row5 is index 4. Scrolling brings
        // the row into view for the tap that follows.
        list->scrollToIndex(static_cast<std::size_t>(c.row - 1));
        play("wait 0.3s\ntap-node " + kRows + "Row" + std::to_string(c.row) + "\nwait 1s");
        const GachaReveal& reveal = gm->gacha().lastReveal();
        ASSERT_EQ(reveal.draw.cards.size(), c.cards);
        EXPECT_EQ(reveal.fillCard, c.filledCard);
        // For a price of 0 this still allows the diamonds to grow but not to shrink; the rows with
        // a price are held to the exact amount below.
        EXPECT_LE(diamonds - gm->DiaAmount, c.diamonds) << "no more than its price";
        if (c.diamonds > 0) {
            EXPECT_EQ(diamonds - gm->DiaAmount, c.diamonds);
        }
        if (*c.kind != '\0') {
            EXPECT_EQ(reveal.draw.cards[0].kind, c.kind);
        }
        // Whatever shows the cards goes, and the store is on top again.
        while (dialogs().openPanels().back()->name() != "StorePanel") {
            // Closes from the top down and asks for the top panel afresh each time, since closing
            // changes the list. The store must be in the stack for the loop to end.
            dialogs().close(dialogs().openPanels().back()->name());
        }
        play("wait 0.5s");
    }
}

TEST_F(StoreTest, TheScoutDialogShowsItsGaugeAndTheButtonItAllows) {
    struct Case {
        int gauge;
        int tickets;
        const char* gaugeText;
        const char* shown;  // the one scout button on show
    };
    // A ticket decides before the gauge does: at 3 of 10 with one ticket the free button shows,
    // though the gauge is not full. Without a ticket only a full 10 brings the active button.
    const Case cases[] = {
        {0, 0, "0 / 10", "ScoutDeactivateBtn"},
        {7, 0, "7 / 10", "ScoutDeactivateBtn"},
        {10, 0, "10 / 10", "ScoutActivateBtn"},
        {3, 1, "3 / 10", "ScoutFreeBtn"},
    };
    const char* buttons[] = {"ScoutDeactivateBtn", "ScoutActivateBtn", "ScoutFreeBtn"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gaugeText) + ", tickets " + std::to_string(c.tickets));
        // Both values are set before openEntry(), which opens the dialog that reads them.
        gm->TodayCatSlider = c.gauge;
        gm->ScoutGachaTicket = c.tickets;
        openEntry(4);
        ASSERT_TRUE(dialogs().isOpen("TodayCatGachaModal"));
        EXPECT_EQ(text(kScout + "TodayCatSlider/GaugeText"), c.gaugeText);
        // The bar is filled in proportion to the gauge, so 7 of 10 gives 0.7.
        EXPECT_FLOAT_EQ(find(kScout + "TodayCatSlider/Fill")->get<Image>()->fillAmount(),
                        c.gauge / 10.0f);
        for (const char* b : buttons) {
            // All three are checked in each case, so the expected button must show and the other
            // two must be hidden.
            EXPECT_EQ(visible(kScout + b), std::string(b) == c.shown) << b;
        }
        // This button can't be pressed in any of the cases, including those where it is hidden.
        EXPECT_FALSE(interactable(kScout + "ScoutDeactivateBtn"));
        play("tap-node " + kScout + "CloseBtn\nwait 1s\ntap-node " + kStore + "/BackBtn\nwait 1s");
    }
}

// A full gauge scouts one cat: the dialog goes, the single card shows, the gauge empties and
// the store's entry follows.
TEST_F(StoreTest, AFullGaugeScoutsOneCatAndEmpties) {
    gm->TodayCatSlider = 10;
    // A ticket would bring up the free button instead of the one this test presses.
    gm->ScoutGachaTicket = 0;
    openEntry(4);
    ASSERT_TRUE(visible(kScout + "ScoutActivateBtn"));
    play("tap-node " + kScout + "ScoutActivateBtn\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("TodayCatGachaModal"));
    EXPECT_TRUE(dialogs().isOpen("PickedCatModal"));
    EXPECT_TRUE(gm->gacha().lastReveal().draw.single);
    EXPECT_EQ(gm->TodayCatSlider, 0);
    // The scout's entry shows its gauge where the other entries show a price, and it has followed
    // the reset without the store being reopened.
    EXPECT_EQ(text(kRows + "Row4/Price/Amount"), "0 / 10");
}

TEST_F(StoreTest, TheRunsAreGreyedWhileTheTutorialRuns) {
    bool tutorial = true;
    // The hook reads the local variable by reference, so setting it to false further down ends the
    // tutorial without a new hook.
    gm->gacha().tutorialRunning = [&tutorial] { return tutorial; };
    openEntry(1);
    EXPECT_FALSE(interactable(kNormal + "TenBtn"));
    EXPECT_FALSE(interactable(kNormal + "HundredBtn"));
    // The tutorial greys only the longer runs. This button also relies on the starter ticket,
    // which the test leaves unspent.
    EXPECT_TRUE(interactable(kNormal + "FreeBtn"));
    EXPECT_TRUE(interactable(kNormal + "CombinedBtn"));
    // The dialog is closed before the tutorial ends and opened again after, so what is checked is
    // its state on opening, not a change while it shows.
    play("tap-node " + kNormal + "CloseBtn\nwait 1s");
    tutorial = false;
    // The store is still open under the dialog, so the row is tapped directly; openEntry() would
    // look for the hidden shop button.
    play("tap-node " + kRows + "Row1\nwait 1s");
    EXPECT_TRUE(interactable(kNormal + "TenBtn"));
    EXPECT_TRUE(interactable(kNormal + "HundredBtn"));
}

}  // namespace
}  // namespace catcorp::testing
