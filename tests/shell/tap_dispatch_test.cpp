// A short touch on a scene object is a tap, dispatched by the object's tag; a long touch, one
// that ends on another object, or one that begins on the interface dispatches nothing.

#include "shell_fixture.h"

#include "economy/building_view.h"
#include "platform/scene/collider.h"
#include "platform/scene/sprite.h"
#include "shell/frame_step.h"

namespace catcorp::testing {
namespace {

class TapDispatchTest : public ShellTest {
  protected:
    TapDispatchTest() {
        // Two desks side by side in front of the building, clear of the play screen's buttons.
        for (int i = 0; i < 2; ++i) {
            Node& desk = engine->scene().world().createChild("Desk" + std::to_string(i));
            desk.setPosition(Vec3{-2.0f + 4.0f * static_cast<float>(i), -3.0f, -1.0f});
            desk.add<BoxCollider2D>(Vec2{1.5f, 1.0f});
            desk.setTag("Arrange");
        }
        screens->frame().onTap("Arrange", [this](Node& desk) { tapped.push_back(desk.name()); });
    }
    Vec2 at(const std::string& path) {
        Node* node = find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? engine->scene().screenRectOf(*node).center() : Vec2{};
    }
    // A finger down at one place and up at another after some seconds of game time.
    void touch(Vec2 from, Vec2 to, double seconds) {
        engine->input().push(PointerEvent{0, TouchPhase::Began, from});
        engine->frame(kFrame);
        for (double t = kFrame; t < seconds; t += kFrame) {
            engine->frame(kFrame);
        }
        if (to.x != from.x || to.y != from.y) {
            engine->input().push(PointerEvent{0, TouchPhase::Moved, to});
            engine->frame(kFrame);
        }
        engine->input().push(PointerEvent{0, TouchPhase::Ended, to});
        engine->frame(kFrame);
        engine->frame(kFrame);
    }

    std::vector<std::string> tapped;
};

TEST_F(TapDispatchTest, OnlyAShortTouchThatEndsWhereItBeganIsATap) {
    const Vec2 desk0 = at("Desk0");
    const Vec2 desk1 = at("Desk1");
    touch(desk0, desk0, 0.1);
    EXPECT_EQ(tapped, std::vector<std::string>{"Desk0"});

    struct Case {
        const char* what;
        Vec2 from, to;
        double seconds;
    };
    dialogs().show("PlayScreen");
    // A wide desk behind the collect button: a finger that comes down on the button and
    // slides off it onto the same desk is still the interface's.
    const Vec2 button = at("Canvas/Game/CollectBtn");
    Node& hidden = engine->scene().world().createChild("HiddenDesk");
    const Vec2 behind = engine->scene().screenToWorld(button);
    hidden.setPosition(Vec3{behind.x, behind.y, -1.0f});
    hidden.add<BoxCollider2D>(Vec2{12.0f, 1.0f});
    hidden.setTag("Arrange");
    engine->frame(kFrame);
    const Vec2 beside =
        button +
        Vec2{engine->scene().screenRectOf(*find("Canvas/Game/CollectBtn")).w * 0.75f, 0.0f};
    const Case nothing[] = {
        {"held for 0.2 s", desk0, desk0, 0.25},
        {"moved from one desk to the other", desk0, desk1, 0.1},
        {"begun on the interface over a desk, ended on that desk", button, beside, 0.1},
    };
    for (const Case& c : nothing) {
        touch(c.from, c.to, c.seconds);
        EXPECT_EQ(tapped.size(), 1u) << c.what;
    }
    // The same desk beside the button (short of the shop button) is tapped as any other.
    touch(beside, beside, 0.1);
    EXPECT_EQ(tapped.back(), "HiddenDesk");
}

TEST_F(TapDispatchTest, ATapOnTheBuildingZoomsInAndASecondDoesNotZoomOut) {
    const Vec2 building = at("Building/Exterior");
    touch(building, building, 0.05);
    EXPECT_EQ(gm->CameraCondition, 2);
    EXPECT_FLOAT_EQ(engine->camera().orthographicSize(), BuildingView::kZoomedInSize);
    // Zoomed in, the exterior is hidden and a tap there is nothing.
    touch(building, building, 0.05);
    EXPECT_EQ(gm->CameraCondition, 2);
}

}  // namespace
}  // namespace catcorp::testing
