/*
 * Builds small scenes and checks what Scene makes of them: the ordered draw commands in window
 * pixels, the redraw flag and the texts in sight. The fixture fixes the window and camera, so
 * expected pixels follow from two scales, 96 pixels to a world unit and half a pixel to a canvas
 * unit. A draw list describes the scene at the moment it is built, so tests build another to see a
 * change. Clearing a scene works in two steps: the picture empties at once, and the nodes go in
 * the next update.
 */
#include <gtest/gtest.h>

#include "platform/scene/button.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"
#include "scene_fixture.h"

namespace catcorp {
namespace {

using test::uiBox;

// A text command is listed by its words and any other by its resource, so one list of strings
// shows both what is drawn and in which order.
std::vector<std::string> names(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) {
        out.push_back(c.kind == DrawCommand::Kind::Text ? std::string(c.text)
                                                        : std::string(c.resource));
    }
    return out;
}

class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The canvas is 1080 by 1920 units, hence the scale of 0.5. Size 5 is half the camera's
        // height in world units, so 960 pixels cover 10 units.
        scene.setWindow({540, 960});  // canvas scale 0.5; camera 96 px per unit at size 5
        scene.camera().setOrthographicSize(5);
    }
    Node& sprite(Node& parent, const char* name, Vec2 pos, Vec2 size = {1, 1}) {
        Node& n = parent.createChild(name);
        n.setPosition(pos);
        n.add<Sprite>(name, size);
        return n;
    }
    Node& image(Node& parent, const char* name, Vec2 centre, Vec2 size) {
        Node& n = uiBox(parent, name, centre, size);
        // The box from uiBox already carries an Image. Naming its resource after the node lets the
        // order tests recognise it in the list.
        n.get<Image>()->setResource(name);
        return n;
    }
    Scene scene;
};

TEST_F(DrawListTest, WorldFirstThenCanvasInSiblingAndExplicitOrder) {
    image(scene.canvasRoot(), "ui-a", {0, 0}, {100, 100});
    Node& b = image(scene.canvasRoot(), "ui-b", {0, 0}, {100, 100});
    sprite(scene.world(), "w-a", {0, 0});
    Node& wb = sprite(scene.world(), "w-b", {0, 0});
    sprite(wb, "w-b-child", {0, 0});
    sprite(scene.world(), "w-c", {0, 0}).setActive(false);
    EXPECT_EQ(names(scene.buildDrawList()),
              (std::vector<std::string>{"w-a", "w-b", "w-b-child", "ui-a", "ui-b"}));
    // An order of -1 moves a node before its siblings and takes its children along, so w-b-child
    // still follows w-b. It does not lift a canvas node above the world.
    wb.setOrder(-1);
    b.setOrder(-1);
    EXPECT_EQ(names(scene.buildDrawList()),
              (std::vector<std::string>{"w-b", "w-b-child", "w-a", "ui-b", "ui-a"}));
}

TEST_F(DrawListTest, PlacesWorldAndCanvasPicturesInPixels) {
    scene.camera().setPosition(Vec2{1, 1});
    sprite(scene.world(), "desk", {2, 1}, {2, 1});  // one unit right of the camera
    image(scene.canvasRoot(), "bar", {-340, 860}, {400, 130.29f});
    Node& text = scene.canvasRoot().createChild("Label");
    text.setSize({300, 100});
    text.add<Text>("코인", 40.0f);
    DrawList list = scene.buildDrawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].ui);
    // The centre is one unit right of the window's middle, at x = 270 + 96. Half the width of 192
    // comes off again, so the left edge is 270, and the top is 480 - 48 = 432.
    EXPECT_EQ(list[0].rect, (Rect{270 + 96 - 96, 480 - 48, 192, 96}));
    EXPECT_TRUE(list[1].ui);
    // Centre (200, 1820) canvas -> (100, 50) px; 200 x 65.145 px.
    EXPECT_FLOAT_EQ(list[1].rect.x, 0);
    EXPECT_FLOAT_EQ(list[1].rect.w, 200);
    EXPECT_NEAR(list[1].rect.y, 50 - 65.145f / 2, 1e-3);
    EXPECT_EQ(list[2].kind, DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(list[2].fontSize, 20.0f);
    // The 300 by 100 box halves to 150 by 50 around the window's centre (270, 480), which gives
    // 270 - 75 = 195 and 480 - 25 = 455.
    EXPECT_EQ(list[2].rect, (Rect{195, 455, 150, 50}));
}

TEST_F(DrawListTest, RotationFlipAndTintsReachTheRenderer) {
    Node& parent = scene.world().createChild("Group");
    parent.setTint(Color{1, 0.5f, 1, 0.5f});
    Node& s = sprite(parent, "cat", {0, 0});
    s.setRotation(90);  // counter-clockwise in the world: -90 (clockwise) on screen
    s.get<Sprite>()->setColor(Color{0.5f, 1, 1, 1});
    Node& m = sprite(scene.world(), "mirrored", {0, 0});
    m.setScale(Vec2{-1, 1});
    DrawList list = scene.buildDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(list[0].rotation, -90.0f, 1e-4);
    // The parent's tint and the sprite's colour multiply channel by channel: red 1 * 0.5, green
    // 0.5 * 1, alpha 0.5 * 1.
    EXPECT_EQ(list[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_FALSE(list[0].flipX);
    // A negative x scale arrives as a flip flag, with the width still positive and no rotation.
    EXPECT_TRUE(list[1].flipX);
    EXPECT_EQ(list[1].rotation, 0.0f);
    EXPECT_FLOAT_EQ(list[1].rect.w, 96.0f);

    parent.setAlpha(0);  // fully transparent: nothing to draw
    // The parent's zero alpha takes its child out of the list, and the mirrored sprite alone
    // remains.
    EXPECT_EQ(scene.buildDrawList().size(), 1u);
}

TEST_F(DrawListTest, DisabledButtonTintIsApplied) {
    Node& n = image(scene.canvasRoot(), "btn", {0, 0}, {200, 100});
    auto& b = n.add<Button>();
    b.setInteractable(false);
    DrawList list = scene.buildDrawList();
    ASSERT_EQ(list.size(), 1u);
    // No update runs between disabling the button and building the list, so the tint must not
    // depend on a frame having passed.
    EXPECT_EQ(list[0].color, b.disabledTint);
}

TEST_F(DrawListTest, ListItemsAreClippedAndCulled) {
    Node& listNode = uiBox(scene.canvasRoot(), "List", {0, 0}, {400, 400});
    // With a clear colour the list's own box draws nothing. Otherwise it would stand ahead of the
    // rows in the expected names.
    listNode.get<Image>()->setColor(Color::clear());
    auto& sv = listNode.add<ScrollView>();
    Node& content = listNode.createChild("Content");
    content.setSize({0, 1000});
    sv.setContent(&content);
    for (int i = 0; i < 10; ++i) {
        Node& item = content.createChild("item");
        // Both anchors lie on the content's top edge, so each row takes the content's full width.
        // With the pivot at the row's top, row i starts 100 * i below that edge.
        item.setAnchors({0, 1}, {1, 1});
        item.setPivot({0.5f, 1});
        item.setSize({0, 100});
        item.setPosition(Vec2{0, -100.0f * static_cast<float>(i)});
        item.add<Image>("row" + std::to_string(i));
    }
    DrawList list = scene.buildDrawList();
    // The view is 400 high, so rows 0 to 3 fill it. Row 4 starts exactly at its lower edge and
    // counts as outside.
    EXPECT_EQ(names(list), (std::vector<std::string>{"row0", "row1", "row2", "row3"}));
    for (const auto& c : list) {
        EXPECT_TRUE(c.clipped);
        EXPECT_EQ(c.clip, (Rect{170, 380, 200, 200}));
    }
    sv.setScrollOffset(150);
    // An offset of 150 shows the content from 150 to 550. Row 1 (100 to 200) and row 5 (500 to
    // 600) are cut by the edges but still drawn, and clipping trims them.
    EXPECT_EQ(names(scene.buildDrawList()),
              (std::vector<std::string>{"row1", "row2", "row3", "row4", "row5"}));
}

TEST_F(DrawListTest, RedrawIsNeededOnlyAfterAChange) {
    Node& n = sprite(scene.world(), "cat", {0, 0});
    EXPECT_TRUE(scene.needsRedraw());
    scene.markDrawn();
    EXPECT_FALSE(scene.needsRedraw());
    n.setPosition(Vec2{0, 0});  // same value: no change
    n.get<Sprite>()->setResource("cat");
    EXPECT_FALSE(scene.needsRedraw());
    // The changes run in order on one scene and build on each other: destroy looks up the node x
    // that the new node step made. The picture step also shows that changing a hidden sprite asks
    // for a redraw.
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"move",
         [&] {
             n.setPosition(Vec2{1, 0});
         }},
        {"hide", [&] { n.setActive(false); }},
        {"picture", [&] { n.get<Sprite>()->setResource("dog"); }},
        {"camera", [&] { scene.camera().setOrthographicSize(3.17f); }},
        {"new node", [&] { scene.canvasRoot().createChild("x"); }},
        {"window",
         [&] {
             scene.setWindow({720, 1280});
         }},
        {"destroy", [&] { scene.canvasRoot().find("x")->destroy(); }},
    };
    for (const auto& c : changes) {
        c.make();
        EXPECT_TRUE(scene.needsRedraw()) << c.what;
        // Resetting the flag after each step makes every change raise it by itself.
        scene.markDrawn();
    }
}

TEST_F(DrawListTest, VisibleTextsListWhatIsOnScreen) {
    auto label = [&](Node& parent, const char* name, const char* s, Vec2 pos) -> Node& {
        Node& n = parent.createChild(name);
        n.setSize({200, 80});
        n.setPosition(pos);
        n.add<Text>(s);
        return n;
    };
    Node& dialog = uiBox(scene.canvasRoot(), "Dialog", {0, 0}, {600, 400});
    label(dialog, "Ok", "확인", {0, -100});
    // Three labels are kept out of sight in three ways: zero alpha here, a place beyond the canvas
    // edge, and an inactive parent.
    label(dialog, "Cancel", "취소", {0, 100}).get<Text>()->setAlpha(0);
    label(scene.canvasRoot(), "Far", "멀리", {2000, 0});
    Node& closed = uiBox(scene.canvasRoot(), "Closed", {0, 0}, {100, 100});
    label(closed, "Hidden", "숨김", {0, 0});
    closed.setActive(false);
    auto texts = scene.visibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "확인");
    // Centre at canvas (540, 860): window (270, 530).
    EXPECT_EQ(texts[0].screenRect, (Rect{220, 510, 100, 40}));
    EXPECT_EQ(scene.findVisibleText("확인"), dialog.find("Ok"));
    EXPECT_EQ(scene.findVisibleText("숨김"), nullptr);
    // A path may start at the canvas or leave that first part out. The lookups by path and by name
    // do not ask whether a node is visible, so Hidden is found although its parent is inactive.
    EXPECT_EQ(scene.find("Canvas/Dialog/Ok"), dialog.find("Ok"));
    EXPECT_EQ(scene.find("Dialog/Ok"), dialog.find("Ok"));
    EXPECT_EQ(scene.findByName("Hidden")->path(), "Canvas/Closed/Hidden");
    EXPECT_EQ(scene.find("Canvas/Dialog/Nope"), nullptr);
}

// A text behind an opaque panel is out of sight; one that the panel leaves partly uncovered,
// one drawn on the panel, and one behind a picture that may be see-through are not.
TEST_F(DrawListTest, VisibleTextsLeaveOutWhatAnOpaquePanelHides) {
    auto label = [&](Node& parent, const char* s, Vec2 pos) {
        Node& n = parent.createChild(s);
        n.setSize({200, 80});
        n.setPosition(pos);
        n.add<Text>(s);
    };
    Node& play = scene.canvasRoot().createChild("Play");
    play.stretchToParent();
    label(play, "behind", {0, 0});
    // The panel's top edge is at 100 + 450 = 550 and this label reaches from 500 to 580, so 30
    // units stay uncovered.
    label(play, "half out", {0, 540});  // reaches above the panel's top edge
    // The panel ends at 100 - 450 = -350, so this label is clear of it and only the two pictures
    // at -600 lie over it.
    label(play, "behind a sprite", {0, -600});
    Node& panel = uiBox(scene.canvasRoot(), "Panel", {0, 100}, {800, 900});  // a plain colour
    label(panel, "on the panel", {0, -200});
    image(scene.canvasRoot(), "Common/glass", {0, -600}, {400, 200});  // may be see-through
    Node& face = image(scene.canvasRoot(), "Common/face", {0, -600}, {400, 200});

    std::vector<std::string> seen;
    for (const auto& t : scene.visibleTexts()) {
        seen.push_back(t.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"half out", "behind a sprite", "on the panel"}));

    // A picture that says it covers its rectangle hides what is behind it.
    face.get<Image>()->setOpaque(true);
    EXPECT_EQ(scene.findVisibleText("behind a sprite"), nullptr);
    // A panel fading out no longer hides anything.
    panel.setAlpha(0.5f);
    EXPECT_NE(scene.findVisibleText("behind"), nullptr);
}

TEST_F(DrawListTest, ClearingTheSceneEndsItAtTheEndOfTheFrame) {
    Node& old = sprite(scene.world(), "boot", {0, 0});
    image(scene.canvasRoot(), "logo", {0, 0}, {100, 100});
    scene.camera().setPosition(Vec2{5, 5});
    // The weak pointer watches the node without keeping it alive. After the update below, old
    // refers to a destroyed node and must not be used; only this token may be asked.
    std::weak_ptr<const int> life = old.lifeToken();
    scene.clear();
    EXPECT_EQ(scene.camera().position(), Vec3(0, 0, -10));
    EXPECT_TRUE(scene.buildDrawList().empty());  // already gone from the picture
    EXPECT_FALSE(life.expired());                // but alive until the frame ends
    sprite(scene.world(), "game", {0, 0});       // the next scene can be built at once
    // The update ends the cleared nodes but must spare the sprite added since, so clearing applies
    // to the nodes present at the call and not to whatever the world holds later.
    scene.update(0.016);
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(names(scene.buildDrawList()), (std::vector<std::string>{"game"}));
}

}  // namespace
}  // namespace catcorp
