/*
 * Pushes touch, wheel and back-key events into an Input, calls beginFrame, then checks the state
 * that can be polled during that frame. beginFrame takes the queued events that can be shown
 * together and leaves the rest for later frames. Moves of one finger merge and wheel steps add up,
 * while a release that follows its press, or a second back press, waits for the next call.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

namespace catcorp {
namespace {

PointerEvent finger(int f, TouchPhase phase, Vec2 at) {
    return PointerEvent{f, phase, at, PointerSource::Touch};
}

TEST(InputFrames, PressAndReleaseArrivingTogetherTakeTwoFrames) {
    Input in;
    in.push(finger(0, TouchPhase::Began, {10, 20}));
    in.push(finger(0, TouchPhase::Ended, {10, 20}));
    // The release stays queued: taking both at once would leave a quick tap with no frame in which
    // the finger is down.
    auto first = in.beginFrame();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(in.primaryPressedThisFrame());
    EXPECT_TRUE(in.primaryDown());
    EXPECT_FALSE(in.primaryReleasedThisFrame());
    EXPECT_EQ(in.queued(), 1u);

    in.beginFrame();
    EXPECT_TRUE(in.primaryReleasedThisFrame());
    EXPECT_FALSE(in.primaryDown());
    EXPECT_EQ(in.touchCount(), 1);  // seen ending this frame

    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.primaryReleasedThisFrame());
}

TEST(InputFrames, MovesAddUpIntoTheFramesDelta) {
    Input in;
    in.push(finger(0, TouchPhase::Began, {100, 100}));
    in.beginFrame();
    in.push(finger(0, TouchPhase::Moved, {100, 90}));
    in.push(finger(0, TouchPhase::Moved, {104, 70}));
    in.beginFrame();
    // The delta runs from the previous frame's position to the newest one: (104 - 100, 70 - 100) =
    // (4, -30). The ASSERT ends the test before a null touch is read.
    const Touch* t = in.touch(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_EQ(t->delta, Vec2(4, -30));
    EXPECT_EQ(t->startPosition, Vec2(100, 100));
    in.beginFrame();  // nothing new: stationary, no delta
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(0)->delta, Vec2(0, 0));
    EXPECT_EQ(in.pointerPosition(), Vec2(104, 70));
}

TEST(InputFrames, AWholeDragArrivingAtOnceShowsEachPhaseInItsOwnFrame) {
    Input in;
    in.push(finger(0, TouchPhase::Began, {100, 500}));
    in.push(finger(0, TouchPhase::Moved, {100, 400}));
    in.push(finger(0, TouchPhase::Moved, {100, 300}));
    in.push(finger(0, TouchPhase::Ended, {100, 300}));
    std::vector<TouchPhase> phases;
    // Four events, but the two moves share the second frame and the end takes the third. In the
    // fourth touch(0) is null, which is recorded as Stationary.
    for (int frame = 0; frame < 4; ++frame) {
        in.beginFrame();
        phases.push_back(in.touch(0) ? in.touch(0)->phase : TouchPhase::Stationary);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                               TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputFrames, SecondFingerBackKeyWheelAndStrayEvents) {
    Input in;
    in.push(finger(1, TouchPhase::Moved, {5, 5}));  // never went down: dropped
    in.push(finger(0, TouchPhase::Began, {0, 0}));
    in.push(finger(1, TouchPhase::Began, {50, 50}));
    in.push(WheelEvent{1.0f, {3, 3}});
    in.push(WheelEvent{2.0f, {3, 3}});
    in.push(BackKeyEvent{});
    in.push(BackKeyEvent{});
    in.beginFrame();
    // Two fingers may go down in the same frame.
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].finger, 0);
    EXPECT_EQ(in.touches()[1].finger, 1);
    EXPECT_FLOAT_EQ(in.wheelDelta(), 3.0f);
    EXPECT_TRUE(in.backPressedThisFrame());
    // The second back press is a press of its own on the next frame.
    in.beginFrame();
    EXPECT_TRUE(in.backPressedThisFrame());
    EXPECT_FLOAT_EQ(in.wheelDelta(), 0.0f);
    in.beginFrame();
    EXPECT_FALSE(in.backPressedThisFrame());
}

}  // namespace
}  // namespace catcorp
