// The camera over the building as a player moves it: the drag over the floors with its coast
// and its limits, the drags that must not scroll, the dialogs that stop it, and the wheel and
// the pinch that zoom as the zoom button does.

#include <algorithm>
#include <limits>

#include "economy/building_view.h"
#include "platform/scene/image.h"
#include "shell/camera_drag.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

constexpr const char* kZoom = "tap-node Canvas/Game/ZoomBtn\nwait 0.2s\n";

class CameraTest : public ShellTest {
  protected:
    CameraTest() {
        dialogs().show("PlayScreen");
        // After the drag's own update: what the player saw at the end of every frame.
        watch_ = engine->loop().onUpdate([this](double) {
            const float y = cameraY();
            lowest_ = std::min(lowest_, y);
            highest_ = std::max(highest_, y);
            everScrolled_ = everScrolled_ || gm->isScroll;
        });
    }
    ~CameraTest() override { engine->loop().cancel(watch_); }

    float cameraY() const { return engine->camera().position().y; }
    // Zoomed in, the camera halfway up the floors, nothing seen yet.
    void zoomInMidway() {
        play(kZoom);
        ASSERT_EQ(gm->CameraCondition, 2);
        Vec3 at = engine->camera().position();
        at.y = -3.0f;
        engine->camera().setPosition(at);
        forgetWhatWasSeen();
    }
    void forgetWhatWasSeen() {
        lowest_ = std::numeric_limits<float>::max();
        highest_ = std::numeric_limits<float>::lowest();
        everScrolled_ = false;
    }
    CameraDrag& drag() { return *dialogs().get<BuildingView>(BuildingView::kName)->cameraDrag(); }
    // A canvas point (top-left origin, as scripts write it) in window pixels.
    Vec2 screenAt(float x, float y) const {
        const Canvas& canvas = engine->scene().canvas();
        return canvas.canvasToScreen(Vec2{x, Canvas::kReferenceHeight - y});
    }
    void finger(int which, TouchPhase phase, float x, float y,
                PointerSource source = PointerSource::Touch) {
        engine->input().push(PointerEvent{which, phase, screenAt(x, y), source});
    }

    LoopHandle watch_;
    float lowest_ = std::numeric_limits<float>::max();
    float highest_ = std::numeric_limits<float>::lowest();
    bool everScrolled_ = false;
};

struct LimitCase {
    const char* name;
    const char* gesture;
    float stopsAt;
};

TEST_F(CameraTest, AFlingPastALimitStopsThere) {
    const LimitCase cases[] = {
        // Fingers going down pull the camera up towards the top floor.
        {"past the top", "drag 540 300 540 1700 0.5s\nwait 10s", -1.0f},
        // And up, down towards the ground; the coast carries it the rest of the way.
        {"past the bottom", "drag 540 1700 540 300 0.5s\nwait 10s", -6.83f},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        zoomInMidway();
        play(c.gesture);
        EXPECT_FLOAT_EQ(cameraY(), c.stopsAt);
        EXPECT_TRUE(everScrolled_) << "it coasted after the release";
        EXPECT_FALSE(gm->isScroll) << "and has come to rest";
        // Never a frame beyond the limit, not even while coasting into it.
        EXPECT_GE(lowest_, -6.83f);
        EXPECT_LE(highest_, -1.0f);
        play(kZoom);  // out again, for the next case
    }
}

TEST_F(CameraTest, AReleaseWithoutMovementDoesNotCoast) {
    zoomInMidway();
    // A fling downwards, still coasting a moment later.
    play("drag 540 1200 540 600 0.2s");
    const float released = cameraY();
    play("wait 0.1s");
    ASSERT_TRUE(gm->isScroll);
    ASSERT_LT(cameraY(), released);
    // A finger put down and lifted again catches the camera; it does not fling on with the
    // earlier speed.
    play("tap 540 960");
    EXPECT_EQ(drag().speed, 0.0f);
    const float caught = cameraY();
    play("wait 2s");
    EXPECT_EQ(cameraY(), caught);
    EXPECT_FALSE(gm->isScroll);

    // A tap that trembles a few units, as a finger does, leaves the camera still.
    play("drag 540 960 540 948 0.1s\nwait 2s");
    EXPECT_EQ(cameraY(), caught);
    EXPECT_FALSE(gm->isScroll);
}

TEST_F(CameraTest, AMouseDragMovesTheFloorsAsAFingerDoes) {
    // The same way up the screen, with a finger and then with the mouse, from the same height.
    float moved[2] = {};
    const PointerSource sources[] = {PointerSource::Touch, PointerSource::Mouse};
    for (int i = 0; i < 2; ++i) {
        zoomInMidway();
        finger(0, TouchPhase::Began, 540, 1400, sources[i]);
        engine->frame(kFrame);
        for (int k = 1; k <= 20; ++k) {
            finger(0, TouchPhase::Moved, 540, 1400 - 40.0f * k, sources[i]);
            engine->frame(kFrame);
        }
        moved[i] = cameraY() + 3.0f;
        finger(0, TouchPhase::Ended, 540, 600, sources[i]);
        play("wait 3s");
        play(kZoom);
    }
    // Up the screen takes the camera down the floors, about as far either way.
    EXPECT_LT(moved[0], -1.0f);
    EXPECT_LT(moved[1], -1.0f);
    EXPECT_NEAR(moved[1] / moved[0], 1.0f, 0.25f);
}

struct StillCase {
    const char* name;
    const char* before;  // brings the camera where the gesture is tried
    const char* gesture;
};

TEST_F(CameraTest, DragsThatLeaveTheCameraStill) {
    const StillCase cases[] = {
        {"zoomed out", "", "drag 540 1300 540 400 0.3s\nwait 1s"},
        {"zoomed in and out again",
         "tap-node Canvas/Game/ZoomBtn\nwait 0.2s\n"
         "tap-node Canvas/Game/ZoomBtn\nwait 0.2s",
         "drag 540 1300 540 400 0.3s\nwait 1s"},
        // The top bar is the interface's: a drag that starts there is not the camera's.
        {"from the top bar", "tap-node Canvas/Game/ZoomBtn\nwait 0.2s",
         "drag 540 70 540 1700 0.3s\nwait 1s"},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.before);
        const Vec3 before = engine->camera().position();
        forgetWhatWasSeen();
        play(c.gesture);
        EXPECT_EQ(engine->camera().position().y, before.y);
        EXPECT_FALSE(everScrolled_);
        if (gm->CameraCondition != 0) {
            play(kZoom);
        }
    }
}

TEST_F(CameraTest, TwoFingersNeverScroll) {
    zoomInMidway();
    // Both fingers slide down together.
    finger(0, TouchPhase::Began, 440, 600);
    finger(1, TouchPhase::Began, 640, 600);
    engine->frame(kFrame);
    for (int k = 1; k <= 30; ++k) {
        finger(0, TouchPhase::Moved, 440, 600 + 30.0f * k);
        finger(1, TouchPhase::Moved, 640, 600 + 30.0f * k);
        engine->frame(kFrame);
    }
    finger(0, TouchPhase::Ended, 440, 1500);
    finger(1, TouchPhase::Ended, 640, 1500);
    for (int k = 0; k < 60; ++k) {
        engine->frame(kFrame);
    }
    EXPECT_EQ(cameraY(), -3.0f);
    EXPECT_FALSE(everScrolled_);

    // One finger drags; once a second joins, the camera stays where it is and does not coast
    // when they lift.
    finger(0, TouchPhase::Began, 540, 600);
    engine->frame(kFrame);
    for (int k = 1; k <= 10; ++k) {
        finger(0, TouchPhase::Moved, 540, 600 + 30.0f * k);
        engine->frame(kFrame);
    }
    const float dragged = cameraY();
    ASSERT_GT(dragged, -3.0f) << "one finger does scroll";
    finger(1, TouchPhase::Began, 740, 900);
    engine->frame(kFrame);
    for (int k = 11; k <= 20; ++k) {
        finger(0, TouchPhase::Moved, 540, 600 + 30.0f * k);
        finger(1, TouchPhase::Moved, 740, 600 + 30.0f * k);
        engine->frame(kFrame);
    }
    finger(0, TouchPhase::Ended, 540, 1200);
    finger(1, TouchPhase::Ended, 740, 1200);
    for (int k = 0; k < 60; ++k) {
        engine->frame(kFrame);
    }
    EXPECT_EQ(cameraY(), dragged);
    EXPECT_FALSE(everScrolled_);
    EXPECT_EQ(gm->CameraCondition, 2) << "the fingers kept their distance: no pinch";
}

TEST_F(CameraTest, AnOpenDialogStopsTheCamera) {
    zoomInMidway();
    play("drag 540 1200 540 600 0.2s\nwait 0.1s");
    ASSERT_TRUE(gm->isScroll);
    // The menu opens while the camera coasts: it stops at once.
    play("tap-node Canvas/Game/MenuBtn");
    ASSERT_TRUE(dialogs().isOpen("MenuPanel"));
    EXPECT_FALSE(gm->isScroll);
    const float stopped = cameraY();
    play("wait 2s");
    EXPECT_EQ(cameraY(), stopped);

    // An error over the menu, closed: the menu is still open, the floors stay still.
    gm->ShowErrorModal("oops");
    play("wait 1s");
    ASSERT_TRUE(dialogs().close("ErrorModal"));
    EXPECT_FALSE(gm->cameraVerticalScroll);

    // With nothing open any more, the floors scroll again.
    play("back\nwait 1s\ndrag 540 1200 540 600 0.2s\nwait 2s");
    EXPECT_FALSE(dialogs().isOpen("MenuPanel"));
    EXPECT_LT(cameraY(), stopped);

    // Zoomed out, closing a dialog does not switch scrolling on for the whole building.
    play(kZoom);
    play("tap-node Canvas/Game/MenuBtn\nwait 1s\nback\nwait 1s");
    EXPECT_FALSE(gm->cameraVerticalScroll);
    forgetWhatWasSeen();
    play("drag 540 1200 540 600 0.2s\nwait 1s");
    EXPECT_EQ(cameraY(), 0.0f);
}

struct ZoomCase {
    const char* name;
    bool zoomedIn;  // before the gesture
    const char* gesture;
    bool zoomedInAfter;
};

TEST_F(CameraTest, TheWheelAndAPinchZoomAsTheButtonDoes) {
    const ZoomCase cases[] = {
        {"three notches up", false, "wheel 540 960 3", true},
        {"three notches down", true, "wheel 540 960 -3", false},
        {"up while zoomed in", true, "wheel 540 960 3", true},
        {"down while zoomed out", false, "wheel 540 960 -3", false},
        {"the wheel over the collect button", false, "wheel 540 1776 3", false},
        {"spread", false, "pinch 540 960 200 700", true},
        {"pinch", true, "pinch 540 960 700 200", false},
        {"a slight spread", false, "pinch 540 960 300 380", false},
        {"a spread from the collect button", false, "pinch 540 1776 150 650", false},
    };
    Image* zoomPicture = find("Canvas/Game/ZoomBtn")->get<Image>();
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        if ((gm->CameraCondition == 2) != c.zoomedIn) {
            play(kZoom);
        }
        play(std::string(c.gesture) + "\nwait 0.2s");
        EXPECT_EQ(gm->CameraCondition, c.zoomedInAfter ? 2 : 0);
        EXPECT_EQ(gm->cameraVerticalScroll, c.zoomedInAfter);
        EXPECT_FLOAT_EQ(engine->camera().orthographicSize(), c.zoomedInAfter
                                                                 ? BuildingView::kZoomedInSize
                                                                 : BuildingView::kZoomedOutSize);
        // The zoom button offers the other sight.
        EXPECT_EQ(zoomPicture->resource(),
                  c.zoomedInAfter ? "Common/btn-screen01" : "Common/btn-screen03");
    }
}

}  // namespace
}  // namespace catcorp::testing
