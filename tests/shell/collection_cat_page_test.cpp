// A cat's page in the collection book as a player meets it: an uncovered slot opens it with the
// cat's figure (normal 29 and rare 31 in their special poses instead of the idle one, a rare
// cat's prop where that cat holds it), its name and who it is in the player's language; the
// book's tabs hide under it and come back when it closes. And the inventory's items tab.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cats/cat_recruit.h"
#include "cats/catalogue.h"
#include "cats/collection_cat_page.h"
#include "cats/tables/cat_kinds.h"
#include "platform/localization.h"
#include "platform/scene/image.h"
#include "shell_fixture.h"
#include "table_check.h"

namespace catcorp::testing {
namespace {

// Drives the collection book through scripts of taps and waits, then reads the scene back by node
// path. The fixture gives a new game five drawn cats and opens the book from the menu, so its
// tests start with the book on screen. openPage goes from a tab to a numbered slot, and sprite,
// text and visible read what came up. A page has to be closed before openPage runs again, because
// the tabs it taps are hidden under an open page. The last test uses no fixture and checks lists
// of text keys and pictures instead.
const std::string kBook = "Canvas/Game/CollectionBook";
const std::string kPage = "Canvas/Game/CollectionModal";
const std::string kFigure = kPage + "/Box/Figure/";
const std::string kItems = kBook + "/ItemCatTabContent/";
const char* const kFigures[] = {"CollectionNormalCatIdle", "CollectionRareCatIdle",
                                "CollectionPreCatIdlePanel", "NormalException", "RareException"};

class CollectionCatPageTest : public ShellTest {
  protected:
    CollectionCatPageTest() {
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        for (const auto& [kind, number] : std::vector<std::pair<const char*, int>>{
                 {"normal", 29}, {"rare", 5}, {"rare", 17}, {"rare", 31}, {"premium", 3}}) {
            gm->PickedCatNo = number;
            // The cat's number is not an argument here: it travels in gm->PickedCatNo, which
            // therefore has to be set just before each call. Normal 1 is not in the list although
            // a later case opens its page, so it has to be owned before this loop.
            GachaGoGo(*gm, kind, "2026-12-25");
        }
        // tap-node refuses a covered button, so each wait gives the dialog just opened time to
        // settle before the next tap.
        play(
            "tap-node Canvas/Game/MenuBtn\nwait 1s\n"
            "tap-node Canvas/Game/MenuPanel/Box/CollectionBtn/Button\nwait 1s");
    }

    // Slots carry the cat's own number. For rare 5 the taps go to PageTabs/RareTabBtn and then to
    // RareTabContent/CollectionRareCats/Slot5/Button. The tab is tapped even when it is already
    // showing, so a call does not depend on the tab the last one left.
    void openPage(const std::string& tab, const std::string& grid, int number) {
        play("tap-node " + kBook + "/PageTabs/" + tab + "\nwait 0.3s\ntap-node " + kBook + "/" +
             grid + "/Slot" + std::to_string(number) + "/Button\nwait 1s");
    }

    // A missing node or one without an Image gives a message naming the path, so the comparison
    // fails with a readable text instead of a null dereference.
    std::string sprite(const std::string& path) {
        Node* node = find(path);
        Image* image = node != nullptr ? node->get<Image>() : nullptr;
        return image != nullptr ? image->resource() : "(no picture at " + path + ")";
    }
};

TEST_F(CollectionCatPageTest, ASlotShowsItsCatsFigureTheSpecialOnesStandInsteadOfSitting) {
    struct Case {
        const char* tab;
        const char* grid;
        const char* kind;
        int number;
        const char* figure;  // the one figure shown
        const char* head;    // the picture of its head
    };
    // Special poses are filed under three digits (029/special) and idle ones under two (05/idle).
    // Rare 5 comes after rare 31 on purpose of coverage: the special figure has to give way to the
    // idle one again.
    const Case cases[] = {
        {"NormalTabBtn", "NormalTabContent/CollectionNormalCats", "normal", 29, "NormalException",
         "Animation/normal/029/special/Head"},
        {"NormalTabBtn", "NormalTabContent/CollectionNormalCats", "normal", 1,
         "CollectionNormalCatIdle", "Animation/normal/01/idle/Head"},
        {"RareTabBtn", "RareTabContent/CollectionRareCats", "rare", 31, "RareException",
         "Animation/rare/031/special/Head"},
        {"RareTabBtn", "RareTabContent/CollectionRareCats", "rare", 5, "CollectionRareCatIdle",
         "Animation/rare/05/idle/Head"},
        {"PremiumTabBtn", "PremiumTabContent/CollectionPremiumCats", "premium", 3,
         "CollectionPreCatIdlePanel", "Animation/premium/03/idle/Head"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.number));
        openPage(c.tab, c.grid, c.number);
        // An assertion that stops the test, since the checks and the close tap below need the page
        // open.
        ASSERT_TRUE(dialogs().isOpen("CollectionModal"));
        // All five figures are checked, not just the expected one, so a figure left over from the
        // case before fails here.
        for (const char* figure : kFigures) {
            EXPECT_EQ(visible(kFigure + figure), std::string(figure) == c.figure) << figure;
        }
        EXPECT_EQ(sprite(kFigure + c.figure + "/Head"), c.head);
        EXPECT_EQ(text(kPage + "/Box/CollectionCatName"),
                  engine->localization().text(CatNaming(c.kind, c.number)));
        // The tab groups wait under the page and come back with the book.
        EXPECT_FALSE(visible(kBook + "/PageTabs"));
        play("tap-node " + kPage + "/Box/CloseBtn\nwait 1s");
        EXPECT_FALSE(dialogs().isOpen("CollectionModal"));
        EXPECT_TRUE(visible(kBook + "/PageTabs"));
        EXPECT_FALSE(visible(kFigure + "NormalException"));
        EXPECT_FALSE(visible(kFigure + "RareException"));
    }
}

TEST_F(CollectionCatPageTest, ARareCatHoldsItsPropWhereItsOwnPlaceSays) {
    struct Case {
        int number;
        float x, y;  // halves of the figure's 600 x 768 from its middle
    };
    // Rare 5 has to land at x = -0.57 * 300 = -171 and y = -0.52 * 384 = -199.68; rare 17 at
    // -119.4 and -48.384. The tolerance of 0.01 below absorbs float rounding.
    const Case cases[] = {{5, -0.57f, -0.52f}, {17, -0.398f, -0.126f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        openPage("RareTabBtn", "RareTabContent/CollectionRareCats", c.number);
        Node* obj = find(kFigure + "CollectionRareCatIdle/Obj");
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(visible(kFigure + "CollectionRareCatIdle/Obj"));
        EXPECT_NEAR(obj->position().x, c.x * 300, 0.01);
        EXPECT_NEAR(obj->position().y, c.y * 384, 0.01);
        // Closes the page, so that the tabs are there for the next openPage.
        play("back\nwait 1s");
    }
}

TEST_F(CollectionCatPageTest, TheDescriptionIsInThePlayersLanguage) {
    const std::string key = "catRelation_normal_item29";
    openPage("NormalTabBtn", "NormalTabContent/CollectionNormalCats", 29);
    // Collects the texts shown; four distinct entries at the end mean that no two languages share
    // one.
    std::set<std::string> seen;
    for (Language language :
         {Language::Korean, Language::English, Language::Chinese, Language::Japanese}) {
        engine->localization().setLanguage(language);
        // The page stays open while the language changes; one frame is run before the label is
        // read.
        engine->frame(kFrame);
        const std::string shown = text(kPage + "/Box/CollectionCatDetail");
        EXPECT_EQ(shown, engine->localization().text(key));
        // The comparison above would also pass if both sides were the bare key, so that is ruled
        // out separately.
        EXPECT_NE(shown, key) << "a text of its own in every language";
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CollectionCatPageTest, TheBackKeyClosesThePageBeforeTheBook) {
    openPage("RareTabBtn", "RareTabContent/CollectionRareCats", 31);
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("CollectionModal"));
    EXPECT_TRUE(dialogs().isOpen("CollectionBook"));
    EXPECT_TRUE(visible(kBook + "/PageTabs"));
    play("back\nwait 1s");
    EXPECT_FALSE(dialogs().isOpen("CollectionBook"));
}

TEST_F(CollectionCatPageTest, OnlyAnOwnedCatOfTheCatalogueHasAPage) {
    auto* page = dialogs().get<CollectionCatPage>(CollectionCatPage::kName);
    ASSERT_NE(page, nullptr);
    // An id is a kind, an underscore and a number. Normal 2, normal 39 and premium 41 were not
    // drawn by the fixture, and numbers start at 1, which excludes rare_0. The rest are malformed:
    // no number, a letter after an owned cat's number, an unknown kind, an empty kind.
    for (const char* kindNo :
         {"normal_2", "normal_39", "rare_0", "premium_41", "normal", "rare_5x", "dog_1", "_1"}) {
        EXPECT_FALSE(page->CommonCollectionCatClick(kindNo)) << kindNo;
        EXPECT_FALSE(dialogs().isOpen("CollectionModal")) << kindNo;
    }
    // An owned cat is accepted by the same page afterwards, so the refusals above came from the
    // ids and not from a page that refuses everything.
    EXPECT_TRUE(page->CommonCollectionCatClick("rare_5"));
}

TEST_F(CollectionCatPageTest, TheItemsTabListsTheItemsHeldOrSaysThereAreNone) {
    struct Row {
        const char* name;
        const char* count;
        const char* picture;
    };
    struct Case {
        std::vector<ItemData> items;
        std::vector<Row> rows;
    };
    // Each item is a number and a count. A count of 0 gives no row, so holding only such items
    // shows the empty hint. Rows keep the order of loading: from {1, 0}, {6, 12}, {2, 1} item 6
    // becomes Row1 and item 2 becomes Row2.
    const Case cases[] = {
        {{}, {}},
        {{{2, 0}}, {}},
        {{{4, 3}}, {{"냥카스", "3개", "item/big-item(4)"}}},
        {{{1, 0}, {6, 12}, {2, 1}},
         {{"캣닢", "12개", "item/big-item(6)"}, {"시간의 모래(24)", "1개", "item/big-item(2)"}}},
    };
    play("tap-node " + kBook + "/InvenBtn\nwait 0.3s");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.size());
        gm->ItemLoad(c.items);
        // Going over the cats' tab makes the items tab open anew after each load, instead of being
        // already on show with the earlier items.
        play("tap-node " + kBook + "/InvenTabs/CatTabBtn\nwait 0.3s\ntap-node " + kBook +
             "/InvenTabs/ItemTabBtn\nwait 0.3s");
        EXPECT_FALSE(visible(kBook + "/InvenCatTabContent"));
        EXPECT_EQ(visible(kItems + "ItemEmptyHint"), c.rows.empty());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const std::string row = kItems + "ItemList/Content/Row" + std::to_string(i + 1);
            EXPECT_EQ(text(row + "/Name"), c.rows[i].name);
            EXPECT_EQ(text(row + "/Count/Label"), c.rows[i].count);
            EXPECT_EQ(sprite(row + "/Icon"), c.rows[i].picture);
        }
        // The row after the last expected one must not show: Row1 when nothing is held, Row3 after
        // two items. This catches a zero count that took a row.
        EXPECT_FALSE(visible(kItems + "ItemList/Content/Row" + std::to_string(c.rows.size() + 1)));
    }
    // The cats' tab brings the cards back.
    play("tap-node " + kBook + "/InvenTabs/CatTabBtn\nwait 0.3s");
    EXPECT_TRUE(visible(kBook + "/InvenCatTabContent/CatList"));
    EXPECT_FALSE(visible(kItems + "ItemList"));
}

TEST(CollectionCatPages, EveryCatHasItsDescriptionInFourLanguagesAndItsBookFigure) {
    std::vector<std::string> keys, sprites;
    for (const CatKindInfo& kind : kCatKinds) {
        // Cat numbers run from 1 to the kind's count inclusive, and the key has the same shape as
        // the one the page shows, such as catRelation_normal_item29.
        for (int n = 1; n <= kind.count; ++n) {
            keys.push_back("catRelation_" + std::string(kind.kind) + "_item" + std::to_string(n));
            sprites.push_back(BookFigureRoute(std::string(kind.kind), n));
        }
    }
    for (int item = 1; item <= 6; ++item) {
        keys.push_back("book_item_" + std::to_string(item));
        sprites.push_back("item/big-item(" + std::to_string(item) + ")");
    }
    keys.insert(keys.end(),
                {"book_tab_cats", "book_tab_items", "book_items_empty", "book_item_count"});
    ExpectLocalisedAndDrawn(keys, sprites);
}

}  // namespace
}  // namespace catcorp::testing
