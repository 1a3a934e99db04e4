#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "log_capture.h"
#include "platform/scene/button.h"
#include "platform/scene/list_view.h"
#include "platform/scene/text.h"
#include "scene_fixture.h"

namespace catcorp {
namespace {

using test::screenOf;
using test::uiBox;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kRowHeight = 96.0f;
constexpr float kSpacing = 4.0f;
constexpr float kPitch = kRowHeight + kSpacing;
constexpr float kViewHeight = 400.0f;
// Rows that can touch the view (four whole pitches show five rows when half scrolled) and one
// either side.
constexpr std::size_t kMostRows = 7;

// A roster of 1,000 cats in a list 800 x 400 units at the middle of the canvas (canvas y
// 760..1160), on a half-scale window. Each row is a button with a label; a tap records the row.
class ListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.setWindow({540, 960});
        for (int i = 0; i < 1000; ++i)
            cats.push_back("고양이 " + std::to_string(i));
        Node& listNode = uiBox(scene.canvasRoot(), "List", {0, 0}, {800, kViewHeight});
        list = &listNode.add<ListView>();
        list->setRowBuilder([this](Node& row) {
            ++builds;
            row.add<Image>();
            row.add<Button>([this, &row] { taps.push_back(row.name()); });
            Node& label = row.createChild("Label");
            label.stretchToParent();
            label.add<Text>("");
        });
        list->setRowBinder([this](Node& row, std::size_t index) {
            row.find("Label")->get<Text>()->setLiteral(cats[index]);
        });
        list->setRowHeight(kRowHeight, kSpacing);
        list->setCount(cats.size());
    }

    // Canvas y of a point `along` units down the list's content, at the current offset.
    float canvasYOf(float along) const { return 1160.0f - (along - list->scrollOffset()); }

    void pointer(TouchPhase phase, float canvasY) {
        scene.dispatch(
            PointerEvent{0, phase, screenOf(scene, {540, canvasY}), PointerSource::Touch});
    }
    // Finger up by `units` canvas units over `frames` frames, one move a frame.
    void drag(float units, int frames) {
        float y = 900.0f;
        pointer(TouchPhase::Began, y);
        for (int i = 0; i < frames; ++i) {
            y += units / static_cast<float>(frames);
            pointer(TouchPhase::Moved, y);
            scene.update(kFrame);
        }
        pointer(TouchPhase::Ended, y);
    }
    void tap(float canvasY) {
        pointer(TouchPhase::Began, canvasY);
        pointer(TouchPhase::Ended, canvasY);
    }

    // Every row that shows any part of itself has its node, named after it, found by its path,
    // showing its cat; no row node is bound past the end of the data.
    void expectRowsOnViewBound() {
        const float offset = list->scrollOffset();
        SCOPED_TRACE("offset " + std::to_string(offset));
        for (std::size_t i = 0; i < list->count(); ++i) {
            const float top = static_cast<float>(i) * kPitch;
            if (top + kRowHeight <= offset || top >= offset + kViewHeight)
                continue;
            Node* row = list->rowNode(i);
            ASSERT_NE(row, nullptr) << "row " << i << " is on view";
            EXPECT_EQ(row->name(), "Row" + std::to_string(i + 1));
            EXPECT_EQ(scene.find("Canvas/List/Content/Row" + std::to_string(i + 1)), row);
            EXPECT_EQ(row->find("Label")->get<Text>()->source(), cats[i]);
            EXPECT_TRUE(scene.isVisible(*row));
        }
        for (const auto& child : list->content()->children()) {
            if (child->active() && child->name().rfind("Row", 0) == 0) {
                EXPECT_LE(std::stoul(child->name().substr(3)), list->count()) << child->name();
            }
        }
    }

    Scene scene;
    ListView* list = nullptr;
    std::vector<std::string> cats;
    std::vector<std::string> taps;
    int builds = 0;
};

TEST_F(ListViewTest, RowsOnViewShowTheirIndicesAfterADrag) {
    expectRowsOnViewBound();
    EXPECT_EQ(list->maxScroll(), 1000 * kPitch - kViewHeight);
    drag(450.0f, 9);
    EXPECT_NEAR(list->scrollOffset(), 450.0f, 0.5f);
    expectRowsOnViewBound();
    // Rows 5 to 9 show; rows 4 and 10 are kept ready. The first three rows scrolled away:
    // their nodes now show other cats.
    EXPECT_EQ(scene.find("Canvas/List/Content/Row1"), nullptr);
    EXPECT_EQ(list->rowNode(2), nullptr);
    EXPECT_NE(list->rowNode(3), nullptr);
    EXPECT_NE(list->rowNode(9), nullptr);
    EXPECT_EQ(list->rowNode(10), nullptr);
}

TEST_F(ListViewTest, ScrollingAThousandRowsRecyclesAFewNodes) {
    // The wheel steps 120 units a notch: from the start to the end of the list, checking at
    // every notch.
    const Vec2 over = screenOf(scene, {540, 960});
    std::size_t mostNodes = 0;
    int notches = 0;
    while (list->scrollOffset() < list->maxScroll() && notches < 2000) {
        scene.dispatch(WheelEvent{-1.0f, over});
        ++notches;
        mostNodes = std::max(mostNodes, list->content()->childCount());
        expectRowsOnViewBound();
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(list->scrollOffset(), list->maxScroll());
    EXPECT_GT(notches, 800);
    EXPECT_LE(mostNodes, kMostRows);
    EXPECT_LE(builds, static_cast<int>(kMostRows)) << "rows are reused, not built anew";
}

TEST_F(ListViewTest, TheEndOfTheListIsReachable) {
    struct Case {
        const char* how;
        std::function<void()> go;
    };
    const std::vector<Case> cases = {
        {"scroll to the last index", [this] { list->scrollToIndex(999); }},
        {"scroll to an index past the end", [this] { list->scrollToIndex(5000); }},
        {"a drag past the end",
         [this] {
             list->scrollToIndex(990);
             drag(3000.0f, 10);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        list->scrollToStart();
        c.go();
        EXPECT_EQ(list->scrollOffset(), list->maxScroll());
        Node* last = list->rowNode(999);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->name(), "Row1000");
        EXPECT_TRUE(scene.isVisible(*last));
        // The last row ends at the list's bottom edge, less the gap below it.
        Rect row = scene.screenRectOf(*last);
        Rect view = scene.screenRectOf(list->node());
        EXPECT_NEAR(view.max().y - row.max().y, kSpacing * scene.canvas().scale(), 0.01f);
        expectRowsOnViewBound();
    }
}

TEST_F(ListViewTest, ACountChangeOrARefreshBindsTheRowsAgain) {
    struct Case {
        const char* what;
        std::size_t startAt;
        std::function<void()> change;
        float offsetAfter;  // negative: unchanged
    };
    const std::vector<Case> cases = {
        {"more cats hired while at the end", 996,
         [this] {
             for (int i = 1000; i < 1200; ++i)
                 cats.push_back("신입 " + std::to_string(i));
             list->setCount(cats.size());
         },
         -1.0f},
        {"cats left: the list ends above the offset", 900,
         [this] {
             cats.resize(50);
             list->setCount(cats.size());
         },
         50 * kPitch - kViewHeight},
        {"renamed in place", 3,
         [this] {
             for (auto& cat : cats)
                 cat = "사장 " + cat;
             list->refresh();
         },
         -1.0f},
        {"one cat left: the rows shift", 10,
         [this] {
             cats.erase(cats.begin() + 11);
             list->setCount(cats.size());
         },
         -1.0f},
        {"everyone left", 40,
         [this] {
             cats.clear();
             list->setCount(0);
         },
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cats.clear();
        for (int i = 0; i < 1000; ++i)
            cats.push_back("고양이 " + std::to_string(i));
        list->setCount(cats.size());
        list->scrollToIndex(c.startAt);
        const float before = list->scrollOffset();
        c.change();
        EXPECT_FLOAT_EQ(list->scrollOffset(), c.offsetAfter < 0 ? before : c.offsetAfter);
        EXPECT_FLOAT_EQ(list->content()->rectSize().y, static_cast<float>(cats.size()) * kPitch);
        expectRowsOnViewBound();
        EXPECT_LE(list->content()->childCount(), kMostRows);
    }
}

TEST_F(ListViewTest, ABinderMayLoadMoreRowsWhenTheLastOneComesIntoView) {
    // The mail box pages in 1,000 letters at a time, up to 3,000, as the end comes near.
    list->setRowBinder([this](Node& row, std::size_t index) {
        if (index + 1 == cats.size() && cats.size() < 3000) {
            for (std::size_t i = cats.size(), end = i + 1000; i < end; ++i)
                cats.push_back("편지 " + std::to_string(i));
            list->setCount(cats.size());
        }
        row.find("Label")->get<Text>()->setLiteral(cats[index]);
    });
    for (int page = 0; page < 5; ++page)
        list->scrollToIndex(list->count() - 1);
    EXPECT_EQ(list->count(), 3000u);
    EXPECT_EQ(list->scrollOffset(), list->maxScroll());
    expectRowsOnViewBound();
}

TEST_F(ListViewTest, ABinderThatNeverStopsChangingTheListIsReported) {
    test::LogCapture log;
    list->setRowBinder([this](Node& row, std::size_t index) {
        row.find("Label")->get<Text>()->setLiteral(cats[index]);
        list->refresh();
    });
    EXPECT_EQ(log.count("List: its rows' binder keeps changing the list"), 1u);
    expectRowsOnViewBound();
}

TEST_F(ListViewTest, AFlickCoastsOnWithInertiaAndTheRowsFollow) {
    struct Case {
        bool inertia;
        bool coasts;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.inertia ? "inertia" : "no inertia");
        list->inertia = c.inertia;
        list->scrollToStart();
        drag(600.0f, 6);  // fast: 100 units a frame
        const float released = list->scrollOffset();
        EXPECT_NEAR(released, 600.0f, 0.5f);
        EXPECT_EQ(list->animating(), c.coasts);
        float last = released;
        for (int frame = 0; frame < 600 && list->animating(); ++frame) {
            scene.update(kFrame);
            EXPECT_GE(list->scrollOffset(), last);
            last = list->scrollOffset();
        }
        EXPECT_FALSE(list->animating());
        if (c.coasts) {
            EXPECT_GT(list->scrollOffset(), released + kPitch) << "carried at least a row on";
        } else {
            EXPECT_EQ(list->scrollOffset(), released);
        }
        expectRowsOnViewBound();
    }
}

TEST_F(ListViewTest, TapsReachTheRowUnderThePointerOnlyInsideTheView) {
    list->setScrollOffset(250.0f);  // row 3 (200..296) shows its lower part at the top
    struct Case {
        const char* where;
        float along;  // units down the content
        const char* tapped;
    };
    const std::vector<Case> cases = {
        {"the middle of row 4", 350.0f, "Row4"},
        {"the visible part of row 3", 270.0f, "Row3"},
        {"the gap below row 4", 398.0f, nullptr},
        {"row 3 above the view's top edge", 230.0f, nullptr},
        {"row 7 below the view's bottom edge", 680.0f, nullptr},
        {"row 8, kept ready below the view", 720.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        taps.clear();
        tap(canvasYOf(c.along));
        if (c.tapped == nullptr) {
            EXPECT_TRUE(taps.empty());
        } else {
            EXPECT_EQ(taps, std::vector<std::string>{c.tapped});
        }
    }
    // The rows kept ready either side exist but are not shown.
    for (std::size_t ready : {1u, 7u}) {
        ASSERT_NE(list->rowNode(ready), nullptr) << ready;
        EXPECT_FALSE(scene.isVisible(*list->rowNode(ready))) << ready;
    }
}

}  // namespace
}  // namespace catcorp
