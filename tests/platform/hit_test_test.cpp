#include <gtest/gtest.h>

#include "platform/scene/collider.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/text.h"
#include "scene_fixture.h"

namespace catcorp {
namespace {

using test::screenOf;
using test::uiBox;

// A rotated, scaled panel holding a button, under windows of three shapes: exactly 9:16, one
// wider than 4:3 (side bars beside a 4:3 canvas of 1440 x 1920) and a 9:20 one (a canvas of
// 1080 x 2400). The panel hangs from the canvas's middle, so the points below are given for a
// 1080 x 1920 canvas and moved with its middle.
class InterfaceHitTest : public ::testing::TestWithParam<Vec2> {
  protected:
    void SetUp() override {
        scene.setWindow(GetParam());
        Node& panel = uiBox(scene.canvasRoot(), "Panel", {100, 200}, {400, 400});
        panel.setScale(2.0f);
        panel.setRotation(90.0f);
        uiBox(panel, "Button", {50, 0}, {100, 50});
    }
    Vec2 onCanvas(Vec2 referencePoint) const {
        const Rect reference = scene.canvas().referenceRect();
        return {reference.x + referencePoint.x, reference.y + referencePoint.y};
    }
    std::string hitName(Vec2 canvasPoint) const {
        Node* n = scene.raycastUI(screenOf(scene, onCanvas(canvasPoint)));
        return n ? n->name() : "";
    }
    Scene scene;
};

TEST_P(InterfaceHitTest, NestedRotationAndScaleAreApplied) {
    // Panel origin at canvas (640, 1160); the button's box, scaled 2 and turned 90 degrees,
    // covers x 590..690 and y 1160..1360; the panel covers x 240..1040, y 760..1560.
    struct Case {
        Vec2 canvas;
        const char* expected;
    } cases[] = {
        {{640, 1260}, "Button"}, {{685, 1355}, "Button"}, {{595, 1165}, "Button"},
        {{700, 1260}, "Panel"},  {{640, 1380}, "Panel"},  {{250, 770}, "Panel"},
        {{1060, 1260}, ""},      {{640, 1580}, ""},       {{100, 100}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitName(c.canvas), c.expected) << c.canvas.x << "," << c.canvas.y;
        EXPECT_EQ(scene.isPointerOverUI(screenOf(scene, onCanvas(c.canvas))), *c.expected != '\0');
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, InterfaceHitTest,
                         ::testing::Values(Vec2{540, 960}, Vec2{1000, 960}, Vec2{720, 1600}));

TEST(InterfaceHit, LetterboxBarsAreNotInterface) {
    Scene scene;
    scene.setWindow({1000, 960});  // wider than 4:3: a 720 wide game area, bars of 140 px
    Node& full = scene.canvasRoot().createChild("Dim");
    full.stretchToParent();
    full.add<Image>();
    EXPECT_TRUE(scene.isPointerOverUI({500, 480}));
    EXPECT_TRUE(scene.isPointerOverUI({231, 10}));
    EXPECT_FALSE(scene.isPointerOverUI({100, 480}));
    EXPECT_FALSE(scene.isPointerOverUI({900, 480}));
}

TEST(InterfaceHit, TopMostTargetWinsAndNonTargetsAreSkipped) {
    Scene scene;
    Node& root = scene.canvasRoot();
    Node& back = uiBox(root, "Back", {0, 0}, {600, 600});
    Node& front = uiBox(root, "Front", {0, 0}, {300, 300});
    Vec2 centre = screenOf(scene, {540, 960});
    EXPECT_EQ(scene.raycastUI(centre), &front);

    front.get<Image>()->setRaycastTarget(false);
    EXPECT_EQ(scene.raycastUI(centre), &back);

    front.get<Image>()->setRaycastTarget(true);
    back.setOrder(1);  // explicit order draws Back over its later sibling
    EXPECT_EQ(scene.raycastUI(centre), &back);

    back.setActive(false);
    EXPECT_EQ(scene.raycastUI(centre), &front);

    // A child of an inactive parent is not hit either, nor a collapsed (scale 0) dialog.
    Node& dialog = uiBox(root, "Dialog", {0, 0}, {200, 200});
    dialog.setScale(0.0f);
    EXPECT_EQ(scene.raycastUI(centre), &front);
    dialog.setScale(1.0f);
    EXPECT_EQ(scene.raycastUI(centre), &dialog);
    front.setOrder(2);
    EXPECT_EQ(scene.raycastUI(centre), &front);

    // A transparent block panel still stops the pointer.
    Node& block = uiBox(root, "Block", {0, 0}, {1080, 1920});
    block.get<Image>()->setColor(Color::clear());
    block.setOrder(10);
    EXPECT_EQ(scene.raycastUI(centre), &block);
}

TEST(InterfaceHit, ScrollViewClipsItsItems) {
    Scene scene;
    Node& list = uiBox(scene.canvasRoot(), "List", {0, 0}, {400, 400});
    auto& sv = list.add<ScrollView>();
    Node& content = list.createChild("Content");
    content.setSize({0, 1200});
    sv.setContent(&content);
    // Items of 100 units, the first at the top of the viewport.
    for (int i = 0; i < 12; ++i) {
        Node& item = content.createChild("Item" + std::to_string(i));
        item.setAnchors({0, 1}, {1, 1});
        item.setPivot({0.5f, 1});
        item.setSize({0, 100});
        item.setPosition(Vec2{0, -100.0f * static_cast<float>(i)});
        item.add<Image>();
    }
    // Viewport spans canvas y 760..1160; item 5 hangs below it.
    auto hit = [&](Vec2 p) {
        Node* n = scene.raycastUI(screenOf(scene, p));
        return n ? n->name() : "";
    };
    EXPECT_EQ(hit({540, 1150}), "Item0");
    EXPECT_EQ(hit({540, 770}), "Item3");
    EXPECT_EQ(hit({540, 700}), "");  // Item4 exists there but is clipped away
    sv.setScrollOffset(250);
    EXPECT_EQ(hit({540, 1150}), "Item2");
    EXPECT_FALSE(scene.isVisible(*content.find("Item0")));
    EXPECT_TRUE(scene.isVisible(*content.find("Item2")));
}

TEST(InterfaceHit, TextIsHitOnlyWhenMadeATarget) {
    Scene scene;
    Node& label = scene.canvasRoot().createChild("Label");
    label.setSize({300, 80});
    auto& text = label.add<Text>("확인");
    Vec2 centre = screenOf(scene, {540, 960});
    EXPECT_FALSE(scene.isPointerOverUI(centre));
    text.setRaycastTarget(true);
    EXPECT_EQ(scene.raycastUI(centre), &label);
}

// ---------------------------------------------------------------- world

class WorldRaycast : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.setWindow({540, 960});  // camera: size 5 -> 96 pixels per unit, centre (270, 480)
        scene.camera().setOrthographicSize(5);
        Node& arm = scene.world().createChild("Arm");
        arm.setPosition(Vec2{1, 0});
        arm.setRotation(90);
        Node& desk = arm.createChild("Desk");
        desk.setTag("Arrange");
        desk.setPosition(Vec2{0, 2});  // world (-1, 0), box turned to 1 wide, 2 tall
        desk.add<BoxCollider2D>(Vec2{2, 1});
        Node& ball = scene.world().createChild("Building");
        ball.setTag("Building");
        ball.setPosition(Vec2{2, 2});
        ball.setScale(Vec2{2, 1});
        ball.add<CircleCollider2D>(0.5f);
    }
    std::string hitAt(Vec2 world) const {
        Node* n = scene.raycast(scene.camera().worldToScreen(world));
        return n ? n->name() : "";
    }
    Scene scene;
};

TEST_F(WorldRaycast, CollidersFollowNestedTransforms) {
    struct Case {
        Vec2 world;
        const char* expected;
    } cases[] = {
        {{-1, 0.9f}, "Desk"},    {{-1.4f, -0.95f}, "Desk"}, {{-0.4f, 0}, ""}, {{-1, 1.2f}, ""},
        {{2.9f, 2}, "Building"}, {{2, 2.95f}, "Building"},  {{2, 3.1f}, ""},  {{0, -4}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitAt(c.world), c.expected) << c.world.x << "," << c.world.y;
}

TEST_F(WorldRaycast, ScreenPointsFollowTheCamera) {
    Vec2 screen = scene.camera().worldToScreen({-1, 0.5f});
    EXPECT_FLOAT_EQ(screen.x, 270 - 96);
    EXPECT_FLOAT_EQ(screen.y, 480 - 48);
    EXPECT_EQ(scene.raycast(screen)->tag(), "Arrange");

    scene.camera().setPosition(Vec2{10, 0});
    EXPECT_EQ(scene.raycast(screen), nullptr);
    scene.camera().setPosition(Vec2{0, 0});
    scene.camera().setOrthographicSize(10);  // zoomed out: the same pixel is further out
    Vec2 w = scene.screenToWorld(screen);
    EXPECT_FLOAT_EQ(w.x, -2);
    EXPECT_FLOAT_EQ(w.y, 1);
    EXPECT_EQ(scene.raycast(screen), nullptr);
    EXPECT_EQ(scene.raycast(scene.camera().worldToScreen({-1, 0.5f}))->name(), "Desk");
}

TEST_F(WorldRaycast, NearestInDepthThenLastDrawnWins) {
    auto addBox = [&](const char* name, float z) -> Node& {
        Node& n = scene.world().createChild(name);
        n.setPosition(Vec3{-3, -3, z});
        n.add<BoxCollider2D>(Vec2{1, 1});
        return n;
    };
    addBox("Far", 0);
    addBox("Near", -1);
    addBox("Behind", -20);  // behind the camera at z = -10
    EXPECT_EQ(hitAt({-3, -3}), "Near");
    addBox("NearLater", -1);
    EXPECT_EQ(hitAt({-3, -3}), "NearLater");
    scene.find("World/NearLater")->get<BoxCollider2D>()->setEnabled(false);
    scene.find("World/Near")->setActive(false);
    EXPECT_EQ(hitAt({-3, -3}), "Far");
}

}  // namespace
}  // namespace catcorp
