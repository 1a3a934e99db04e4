// The collection book as a player meets it, opened from the menu: a drawn cat uncovers its slot
// and gets its card, its duplicates fill the card's gauge, a ready card moves to the front and
// the all-level-up button lights up, a seated cat's card shows that it works, a card opens the
// cat's profile and a slot the cat's page, and the back key closes either before the book.

#include <gtest/gtest.h>

#include <string>

#include "cats/cat_level.h"
#include "cats/cat_recruit.h"
#include "cats/catalogue.h"
#include "cats/seating.h"
#include "economy/shortage_dialogs.h"
#include "platform/localization.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

// Opens the collection book through the menu and follows what it shows while cats are drawn,
// levelled up, seated and sent to rest. The game functions are called directly and a frame is run,
// after which the slots and cards must show the new state without the book being reopened. Taps go
// through scripts built from the node paths below. The paths build on one another, so the book's
// own path has to be defined first.
const std::string kBook = "Canvas/Game/CollectionBook";
// Ends in a slash so that a row's name can be appended directly, as in "Row1/Name".
const std::string kCards = kBook + "/InvenCatTabContent/CatList/Content/";
const std::string kAllLevelUp = kBook + "/InvenCatTabContent/AllCatLevelUpBtn";
const std::string kRareSlot5 = kBook + "/RareTabContent/CollectionRareCats/Slot5";

class CollectionBookTest : public ShellTest {
  protected:
    // FirstAccess comes first because it gives the player the starting cat, normal 1, on which the
    // tests rely: its slot is uncovered and it holds id 0. The constructor ends with the book
    // open.
    CollectionBookTest() {
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        play(
            "tap-node Canvas/Game/MenuBtn\nwait 1s\n"
            "tap-node Canvas/Game/MenuPanel/Box/CollectionBtn/Button\nwait 1s");
    }

    // GachaGoGo is told just the kind; the number within it goes in through PickedCatNo, which
    // must be set before the call. The frame afterwards lets the open book take up the change. The
    // result is the cat's id, the same one again for a duplicate.
    int draw(const char* kind, int number) {
        gm->PickedCatNo = number;
        const int id = GachaGoGo(*gm, kind, "2026-12-25");
        engine->frame(kFrame);
        return id;
    }

    // Expected names are looked up through the game's own localization, so the tests do not depend
    // on the language in use.
    std::string name(const char* kind, int number) {
        return engine->localization().text(CatNaming(kind, number));
    }

    // Switches to the inventory first and then to the kind's tab, so it works from the collection
    // pages as well. The book must be open.
    void inventory(const std::string& kindTab) {
        play("tap-node " + kBook + "/InvenBtn\nwait 0.3s\ntap-node " + kBook +
             "/InvenCatTabContent/KindTabs/" + kindTab + "\nwait 0.3s");
    }

    // Asks for both signs at once, a button that takes taps and the lit picture, so a button that
    // merely looks lit does not pass. A missing node counts as off.
    bool allLevelUpOn() {
        Node* node = find(kAllLevelUp);
        return node != nullptr && node->get<Button>()->interactable() &&
               node->get<Image>()->resource() == "all-levelup-btn-on";
    }
};

TEST_F(CollectionBookTest, TheMenuOpensTheBookAndItsBackButtonLeavesIt) {
    EXPECT_TRUE(dialogs().isOpen("CollectionBook"));
    EXPECT_FALSE(dialogs().isOpen("MenuPanel"));
    EXPECT_TRUE(visible(kBook + "/NormalTabContent/CollectionNormalCats/Slot1/Name"));
    EXPECT_FALSE(visible(kBook + "/NormalTabContent/CollectionNormalCats/Slot1/Cover"));
    // Slot 2 is the counterpart to slot 1: its cat has not been drawn yet.
    EXPECT_TRUE(visible(kBook + "/NormalTabContent/CollectionNormalCats/Slot2/Cover"));
    play("tap-node " + kBook + "/BackBtn\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("CollectionBook"));
    EXPECT_EQ(gm->CameraCondition, 0) << "back at the whole building";
}

TEST_F(CollectionBookTest, TheFirstRareFiveUncoversItsSlotAndTheSecondRaisesItsGauge) {
    inventory("InvenRareTab");
    EXPECT_TRUE(visible(kBook + "/InvenCatTabContent/EmptyHint"));
    play("tap-node " + kBook + "/CollectBtn\nwait 0.3s\ntap-node " + kBook +
         "/PageTabs/RareTabBtn\nwait 0.3s");
    EXPECT_TRUE(visible(kRareSlot5 + "/Cover"));
    EXPECT_FALSE(visible(kRareSlot5 + "/Name"));
    // A covered slot must not take taps either, as there is no cat behind it to show.
    EXPECT_FALSE(find(kRareSlot5 + "/Button")->get<Button>()->interactable());

    const int id = draw("rare", 5);
    ASSERT_GE(id, 0);
    EXPECT_FALSE(visible(kRareSlot5 + "/Cover"));
    EXPECT_TRUE(visible(kRareSlot5 + "/Name"));
    EXPECT_EQ(text(kRareSlot5 + "/Name"), name("rare", 5));
    EXPECT_TRUE(find(kRareSlot5 + "/Button")->get<Button>()->interactable());
    // The neighbouring slot stays nameless, so the draw uncovered its own slot and not the whole
    // page.
    EXPECT_FALSE(visible(kBook + "/RareTabContent/CollectionRareCats/Slot6/Name"));

    inventory("InvenRareTab");
    EXPECT_FALSE(visible(kBook + "/InvenCatTabContent/EmptyHint"));
    EXPECT_EQ(text(kCards + "Row1/Name"), name("rare", 5));
    // The first draw makes the cat and adds nothing to its gauge; duplicates alone fill it.
    EXPECT_EQ(text(kCards + "Row1/CatLevelSlider/GaugeText"), "0 / 10");
    EXPECT_FALSE(visible(kCards + "Row2"));

    // The second one, drawn while the card is on view, fills its gauge there and then.
    EXPECT_EQ(draw("rare", 5), id);
    EXPECT_EQ(text(kCards + "Row1/CatLevelSlider/GaugeText"), "1 / 10");
    EXPECT_FALSE(visible(kCards + "Row1/ReadyMark"));
    EXPECT_FALSE(visible(kCards + "Row2"));
}

TEST_F(CollectionBookTest, AReadyCardComesFirstAndAllLevelUpRaisesIt) {
    // With the starting cat this makes normal 1, 2 and 3, with ids 0, 1 and 2.
    draw("normal", 2);
    draw("normal", 3);
    inventory("InvenNormalTab");
    EXPECT_EQ(text(kCards + "Row1/Name"), name("normal", 1));
    EXPECT_EQ(text(kCards + "Row3/Name"), name("normal", 3));
    EXPECT_FALSE(allLevelUpOn());

    // Ten duplicates take the gauge from 0 to the 10 that level 1 asks for; the draw that made the
    // cat does not count.
    for (int k = 0; k < 10; ++k) {
        draw("normal", 3);
    }
    EXPECT_EQ(text(kCards + "Row1/Name"), name("normal", 3));
    EXPECT_TRUE(visible(kCards + "Row1/ReadyMark"));
    EXPECT_EQ(text(kCards + "Row1/CatLevelSlider/GaugeText"), "10 / 10");
    // Behind the ready card the others keep their order, 1 before 2.
    EXPECT_EQ(text(kCards + "Row2/Name"), name("normal", 1));
    EXPECT_FALSE(visible(kCards + "Row2/ReadyMark"));
    EXPECT_EQ(text(kCards + "Row3/Name"), name("normal", 2));
    ASSERT_TRUE(allLevelUpOn());

    // Short of coins: the shortage dialog, and the cat waits.
    const double coins = gm->CoinAmount;
    gm->CoinAmount = 0;
    play("tap-node " + kAllLevelUp + "\nwait 0.5s");
    EXPECT_TRUE(dialogs().isOpen(kShortCoinModal));
    // Index 2 is the id of normal 3, not its cat number. Its level is unchanged, and its card
    // still waits in front.
    EXPECT_EQ(gm->CatLevel[2], 1);
    EXPECT_EQ(text(kCards + "Row1/Name"), name("normal", 3));
    dialogs().close(kShortCoinModal);

    gm->CoinAmount = coins;
    play("wait 0.3s\ntap-node " + kAllLevelUp + "\nwait 0.5s");
    EXPECT_EQ(gm->CatLevel[2], 2);
    EXPECT_LT(gm->CoinAmount, coins);
    // The gauge was spent on the level-up, so the cat is no longer ready and its card goes back to
    // third place. Level 2 then asks for 11, hence "0 / 11" below.
    EXPECT_EQ(text(kCards + "Row1/Name"), name("normal", 1));
    EXPECT_EQ(text(kCards + "Row3/Name"), name("normal", 3));
    EXPECT_EQ(text(kCards + "Row3/LevelText"), "Lv.2");
    EXPECT_EQ(text(kCards + "Row3/CatLevelSlider/GaugeText"), "0 / 11");
    EXPECT_FALSE(visible(kCards + "Row3/ReadyMark"));
    // The button goes dark again because no other cat was ready.
    EXPECT_FALSE(allLevelUpOn());
}

TEST_F(CollectionBookTest, ASeatedCatsCardShowsThatItWorks) {
    inventory("InvenNormalTab");
    EXPECT_FALSE(visible(kCards + "Row1/WorkingMark"));
    // Seats cat 0, the starting cat, whose card is Row1. The call goes past the interface, so a
    // frame has to run before the card can show it.
    ASSERT_EQ(CatLocate(*gm, 0, 1, 0, false), SeatError::None);
    engine->frame(kFrame);
    EXPECT_TRUE(visible(kCards + "Row1/WorkingMark"));
    // The card's background is greyed while the cat works and returns to plain white once it
    // rests.
    EXPECT_EQ(find(kCards + "Row1/Bg")->get<Image>()->color(), Color::rgb8(166, 166, 166));
    ASSERT_EQ(CatRest(*gm, 0), SeatError::None);
    engine->frame(kFrame);
    EXPECT_FALSE(visible(kCards + "Row1/WorkingMark"));
    EXPECT_EQ(find(kCards + "Row1/Bg")->get<Image>()->color(), Color::rgb8(255, 255, 255));
}

TEST_F(CollectionBookTest, ACardOpensTheProfileASlotTheCatsPageAndTheBackKeyClosesThemFirst) {
    draw("rare", 5);
    inventory("InvenRareTab");
    play("tap-node " + kCards + "Row1\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("CatProfile"));
    EXPECT_EQ(text("Canvas/Game/CatProfile/Box/CatProfileName"), name("rare", 5));
    // One back closes the profile and leaves the book beneath it open.
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("CatProfile"));
    EXPECT_TRUE(dialogs().isOpen("CollectionBook"));

    // Its uncovered slot in the book opens the cat's page (cats/collection_cat_page.h).
    play("tap-node " + kBook + "/CollectBtn\nwait 0.3s\ntap-node " + kBook +
         "/PageTabs/RareTabBtn\nwait 0.3s\ntap-node " + kRareSlot5 + "/Button\nwait 1s");
    ASSERT_TRUE(dialogs().isOpen("CollectionModal"));
    // A slot and a card of the same cat lead to different dialogs, so the profile must stay closed
    // here.
    EXPECT_FALSE(dialogs().isOpen("CatProfile"));
    EXPECT_EQ(text("Canvas/Game/CollectionModal/Box/CollectionCatName"), name("rare", 5));
    // Two backs in one script: the first takes the cat's page, the second the book.
    play("back\nwait 1s\nback\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("CollectionModal"));
    EXPECT_FALSE(dialogs().isOpen("CollectionBook"));
}

}  // namespace
}  // namespace catcorp::testing
