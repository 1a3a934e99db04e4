// The game fills every phone shape from 4:3 to 21:9 edge to edge: no bars, the corner buttons in
// the safe area, backgrounds and the world's map covering the window, and the same texts as on
// the 9:16 screen the layout was drawn for.

#include <algorithm>
#include <set>

#include "shell_fixture.h"

#include "economy/building_view.h"
#include "platform/scene/safe_area.h"
#include "platform/scene/sprite.h"

namespace catcorp::testing {
namespace {

struct Shape {
    const char* name;
    Vec2 window;
    // Window pixels lost to a notch above and system bars below.
    float topInset;
    float bottomInset;
};

constexpr Shape kShapes[] = {
    {"20by9", {540, 1200}, 40, 24},
    {"9by16", {720, 1280}, 0, 0},
    {"20by9Dense", {1080, 2400}, 96, 48},
    {"4by3", {1536, 2048}, 0, 0},
};

bool Inside(const Rect& inner, const Rect& outer) {
    const float e = 0.5f;  // rounding of pixels
    return inner.x >= outer.x - e && inner.y >= outer.y - e &&
           inner.x + inner.w <= outer.x + outer.w + e && inner.y + inner.h <= outer.y + outer.h + e;
}

class WindowShapeTest : public ShellTest, public ::testing::WithParamInterface<Shape> {
  protected:
    Rect safeArea(const Shape& shape) const {
        return {0, shape.topInset, shape.window.x,
                shape.window.y - shape.topInset - shape.bottomInset};
    }
    void resize(const Shape& shape) {
        engine->scene().setWindow(shape.window, safeArea(shape));
        engine->frame(kFrame);  // the anchored nodes follow in the frame's updates
        engine->frame(kFrame);
    }
    std::multiset<std::string> texts() const {
        std::multiset<std::string> out;
        for (const auto& seen : engine->scene().visibleTexts()) {
            out.insert(seen.text);
        }
        return out;
    }
    // Every node kept to the safe area's edges, below `root`.
    void pinned(Node& root, std::vector<Node*>& out) {
        if (root.get<SafeAreaAnchor>() != nullptr && root.activeInHierarchy()) {
            out.push_back(&root);
        }
        for (const auto& child : root.children()) {
            pinned(*child, out);
        }
    }
    void showPlayScreen() {
        dialogs().show("PlayScreen");
        gm->events().emit(AccountLoaded{});
        engine->frame(kFrame);
    }
    void showTerms() {
        dialogs().show("LoadingPanel");
        dialogs().show("TermsDialog");
        engine->frame(kFrame);
    }
};

TEST_P(WindowShapeTest, FillsTheWindowWithNoBar) {
    const Shape& shape = GetParam();
    resize(shape);
    const Canvas& canvas = engine->scene().canvas();
    const Rect window{0, 0, shape.window.x, shape.window.y};
    EXPECT_EQ(canvas.viewport(), window);
    // The canvas keeps one reference side and grows along the other.
    EXPECT_TRUE(canvas.size().x == Canvas::kReferenceWidth ||
                canvas.size().y == Canvas::kReferenceHeight);
    EXPECT_GE(canvas.size().x, Canvas::kReferenceWidth);
    EXPECT_GE(canvas.size().y, Canvas::kReferenceHeight);

    // The loading cover's background covers the whole window.
    showTerms();
    Node* cover = find("Canvas/Game/LoadingPanel/Background");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(Inside(window, engine->scene().screenRectOf(*cover)));
}

TEST_P(WindowShapeTest, TheWorldShowsMoreNeverLessAndTheMapCoversIt) {
    const Shape& shape = GetParam();
    showPlayScreen();
    resize(shape);
    Camera& camera = engine->camera();
    auto* building = dialogs().get<BuildingView>(BuildingView::kName);
    ASSERT_NE(building, nullptr);
    Node* map = find("Building/Map");
    ASSERT_NE(map, nullptr);
    for (int zoom = 0; zoom < 2; ++zoom) {
        const Rect seen = camera.visibleWorldRect();
        // What a 9:16 screen shows at this zoom: 2 * size high, 9/16 of that wide.
        const float h = 2 * camera.orthographicSize();
        const Rect reference{camera.position().x - h * 9 / 32, camera.position().y - h / 2,
                             h * 9 / 16, h};
        EXPECT_TRUE(Inside(reference, seen)) << "zoom " << zoom;
        EXPECT_TRUE(
            Inside(Rect{0, 0, shape.window.x, shape.window.y}, engine->scene().screenRectOf(*map)))
            << "the map leaves part of the window bare at zoom " << zoom;
        building->CameraZoomClick();
        engine->frame(kFrame);
    }
}

TEST_P(WindowShapeTest, AnchoredButtonsStayInTheSafeArea) {
    const Shape& shape = GetParam();
    showPlayScreen();
    resize(shape);
    std::vector<Node*> nodes;
    pinned(*find("Canvas/Game"), nodes);
    ASSERT_GE(nodes.size(), 6u) << "the play screen's five buttons and its top bar";
    const Rect safe = safeArea(shape);
    for (Node* node : nodes) {
        EXPECT_TRUE(Inside(engine->scene().screenRectOf(*node), safe)) << node->path();
    }
    // The bottom row keeps its 9:16 distance from the bottom of the safe area.
    const float scale = engine->scene().canvas().scale();
    const Rect collect = engine->scene().screenRectOf(*find("Canvas/Game/CollectBtn"));
    EXPECT_NEAR((safe.y + safe.h - (collect.y + collect.h / 2)) / scale, 0.075f * 1920, 1.0f);
}

TEST_P(WindowShapeTest, ShowsTheSameTextsAsTheScreenItWasDrawnFor) {
    const Shape& shape = GetParam();
    showTerms();
    resize(kShapes[1]);
    const auto termsTexts = texts();
    ASSERT_TRUE(termsTexts.count("동의하고 시작") == 1) << "the terms are on view";
    resize(shape);
    EXPECT_EQ(texts(), termsTexts) << "the terms dialog";

    dialogs().close("TermsDialog");
    dialogs().close("LoadingPanel");
    showPlayScreen();
    resize(kShapes[1]);
    const auto playTexts = texts();
    ASSERT_TRUE(playTexts.count("수금하기") == 1) << "the play screen is on view";
    resize(shape);
    EXPECT_EQ(texts(), playTexts) << "the play screen";
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catcorp::testing
