/*
 * Sends pointer and wheel events through a Scene and checks which widget reacts: buttons, the
 * scroll list around them, a slider and a toggle. Test points are given in canvas units and turned
 * into window pixels by screenOf(), so each event passes through the scene's own conversion and
 * hit test. A press begins on a button, but a drag can hand it over to the list, which then coasts
 * during scene.update(). The fixture builds a fresh scene for each test; the widget tests build
 * their own.
 */
#include <gtest/gtest.h>

#include "platform/scene/button.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"
#include "scene_fixture.h"

namespace catcorp {
namespace {

using test::screenOf;
using test::uiBox;

// Two buttons side by side inside a scroll list, on a 540x960 window (half scale).
class Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        // At half scale the canvas is 1080 x 1920 with its centre at (540, 960). The 800 x 600
        // list then covers x 140..940 and y 660..1260.
        scene.setWindow({540, 960});
        Node& listNode = uiBox(scene.canvasRoot(), "List", {0, 0}, {800, 600});
        list = &listNode.add<ScrollView>();
        content = &listNode.createChild("Content");
        content->setSize({0, 2000});
        list->setContent(content);
        left = &button(*content, "Left", {-200, -100}, leftClicks);
        right = &button(*content, "Right", {200, -100}, rightClicks);
    }
    Button& button(Node& parent, const char* name, Vec2 pos, int& counter) {
        Node& n = uiBox(parent, name, pos, {300, 150});
        // uiBox() anchors at the parent's centre. Moving the anchor to the middle of the top edge
        // makes y = -100 mean 100 units below the content's top.
        n.setAnchor({0.5f, 1.0f});
        // The counter is captured by reference and must outlive the button.
        return n.add<Button>([&counter] { ++counter; });
    }
    // Sends everything as pointer 0, so successive calls belong to the same finger.
    void pointer(TouchPhase phase, Vec2 canvas) {
        scene.dispatch(PointerEvent{0, phase, screenOf(scene, canvas), PointerSource::Touch});
    }
    // The left button's centre: content top is the list's top (canvas y 1260).
    Vec2 leftCentre() const { return {340, 1160}; }
    // From the content's top centre at (540, 1260), an offset of (200, -100) gives (740, 1160). It
    // holds only while the list is not scrolled.
    Vec2 rightCentre() const { return {740, 1160}; }

    Scene scene;
    // The pointers below refer to objects owned by the scene's node tree; they dangle once their
    // node is destroyed.
    ScrollView* list = nullptr;
    Node* content = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
};

TEST_F(Dispatch, PressAndReleaseOnTheSameButtonClicks) {
    pointer(TouchPhase::Began, leftCentre());
    EXPECT_TRUE(left->pressed());
    EXPECT_EQ(leftClicks, 0);
    pointer(TouchPhase::Moved, leftCentre() + Vec2{10, 5});  // within the drag threshold
    pointer(TouchPhase::Ended, leftCentre() + Vec2{10, 5});
    EXPECT_EQ(leftClicks, 1);
    EXPECT_FALSE(left->pressed());
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(list->scrollOffset(), 0.0f);
}

TEST_F(Dispatch, ReleaseElsewhereOrAfterADragIsNoClick) {
    // In the second case the finger comes back to where it started: once a press has become a
    // drag, it must not turn into a click again. The point (40, 100) in the last case lies left of
    // and below the list.
    struct Case {
        const char* what;
        std::vector<std::pair<TouchPhase, Vec2>> moves;
    } cases[] = {
        {"released on the other button",
         {{TouchPhase::Began, {340, 1160}}, {TouchPhase::Ended, {740, 1160}}}},
        {"dragged away and back",
         {{TouchPhase::Began, {340, 1160}},
          {TouchPhase::Moved, {340, 1060}},
          {TouchPhase::Moved, {340, 1160}},
          {TouchPhase::Ended, {340, 1160}}}},
        {"cancelled by the system",
         {{TouchPhase::Began, {340, 1160}}, {TouchPhase::Cancelled, {340, 1160}}}},
        {"released outside any element",
         {{TouchPhase::Began, {340, 1160}}, {TouchPhase::Ended, {40, 100}}}},
    };
    for (const auto& c : cases) {
        leftClicks = rightClicks = 0;
        for (const auto& [phase, at] : c.moves)
            pointer(phase, at);
        EXPECT_EQ(leftClicks + rightClicks, 0) << c.what;
        EXPECT_FALSE(left->pressed()) << c.what;
        // The drag case may leave the list scrolled, and the fixed points would then miss the
        // buttons.
        list->scrollToStart();
    }
}

TEST_F(Dispatch, DisabledButtonSwallowsThePressAndShowsItsTint) {
    left->setInteractable(false);
    EXPECT_EQ(left->node().get<Image>()->stateTint(), left->disabledTint);
    pointer(TouchPhase::Began, leftCentre());
    pointer(TouchPhase::Ended, leftCentre());
    EXPECT_EQ(leftClicks, 0);
    left->setInteractable(true);
    EXPECT_EQ(left->node().get<Image>()->stateTint(), left->normalTint);
    pointer(TouchPhase::Began, leftCentre());
    pointer(TouchPhase::Ended, leftCentre());
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(Dispatch, ClickHandlerMayDestroyItsOwnButton) {
    // The count still reaches 1, so onClick() adds this handler beside the counting one and does
    // not replace it.
    left->onClick([this] { left->node().destroy(); });
    pointer(TouchPhase::Began, leftCentre());
    pointer(TouchPhase::Ended, leftCentre());
    EXPECT_EQ(leftClicks, 1);
    // The node is looked up only after an update, once the destroyed node has left the tree. From
    // here left must not be used; leftCentre() is a plain point and still works.
    scene.update(0.016);
    EXPECT_EQ(content->find("Left"), nullptr);
    pointer(TouchPhase::Began, leftCentre());
    pointer(TouchPhase::Ended, leftCentre());
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(Dispatch, DragOnAButtonScrollsTheListAndCoastsToAStop) {
    pointer(TouchPhase::Began, leftCentre());
    // Finger up by 300 canvas units over a few frames: the list follows.
    for (int i = 1; i <= 6; ++i) {
        // Each position is measured from the start of the press, so the sixth move is 300 units up
        // in total, not 50.
        pointer(TouchPhase::Moved, leftCentre() + Vec2{0, 50.0f * static_cast<float>(i)});
        scene.update(0.016);
    }
    EXPECT_NEAR(list->scrollOffset(), 300.0f, 0.5f);
    EXPECT_FALSE(left->pressed());
    pointer(TouchPhase::Ended, leftCentre() + Vec2{0, 300});
    EXPECT_EQ(leftClicks, 0);
    // The speed of the drag lives on after the release and carries the list further.
    EXPECT_GT(list->velocity(), 0.0f);
    EXPECT_TRUE(list->animating());

    float last = list->scrollOffset();
    // The cap of 600 steps, about 9.6 s, makes a list that never comes to rest fail the test
    // instead of hanging it.
    for (int i = 0; i < 600 && list->animating(); ++i) {
        scene.update(0.016);
        // Coasting may slow down but must not turn back.
        EXPECT_GE(list->scrollOffset(), last);
        last = list->scrollOffset();
    }
    EXPECT_FALSE(list->animating());
    EXPECT_GT(list->scrollOffset(), 300.0f);
    EXPECT_LE(list->scrollOffset(), list->maxScroll());

    list->scrollToStart();
    EXPECT_EQ(list->scrollOffset(), 0.0f);
    EXPECT_EQ(list->normalizedPosition(), 0.0f);
}

TEST_F(Dispatch, ScrollStopsAtBothEnds) {
    // Content height 2000 minus list height 600.
    EXPECT_FLOAT_EQ(list->maxScroll(), 1400.0f);
    pointer(TouchPhase::Began, leftCentre());
    pointer(TouchPhase::Moved, leftCentre() + Vec2{0, -200});  // pulling down at the start
    EXPECT_EQ(list->scrollOffset(), 0.0f);
    // Far more than the 1400 available, so the offset has to be clamped at the end.
    pointer(TouchPhase::Moved, leftCentre() + Vec2{0, 5000});
    EXPECT_EQ(list->scrollOffset(), 1400.0f);
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 1.0f);
    pointer(TouchPhase::Ended, leftCentre() + Vec2{0, 5000});
    // Speed left over from the drag must not push the list past its end.
    scene.update(0.016);
    EXPECT_EQ(list->scrollOffset(), 1400.0f);
}

TEST_F(Dispatch, WheelScrollsTheListUnderThePointer) {
    Vec2 over = screenOf(scene, leftCentre());
    scene.dispatch(WheelEvent{-2.0f, over});  // two notches down
    // A negative wheel value raises the offset, the same direction as a finger moving up.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 2 * Scene::kWheelStepUnits);
    // Five notches back from two would be three below zero, so this also checks the clamp at the
    // start.
    scene.dispatch(WheelEvent{5.0f, over});
    EXPECT_EQ(list->scrollOffset(), 0.0f);
    scene.dispatch(WheelEvent{-2.0f, screenOf(scene, {40, 100})});  // not over the list
    EXPECT_EQ(list->scrollOffset(), 0.0f);
}

TEST_F(Dispatch, APressWhoseReleaseWasLostEndsWithoutAClick) {
    pointer(TouchPhase::Began, leftCentre());
    // A second press of the same pointer without a release in between: the old press is dropped
    // and the new one counts in full.
    pointer(TouchPhase::Began, rightCentre());
    EXPECT_FALSE(left->pressed());
    EXPECT_TRUE(right->pressed());
    pointer(TouchPhase::Ended, rightCentre());
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(Dispatch, SecondFingerDoesNotPressButtons) {
    // Uses pointer 1 with no other finger down, so it is the id that keeps the button from
    // reacting, not a press already in progress.
    scene.dispatch(
        PointerEvent{1, TouchPhase::Began, screenOf(scene, leftCentre()), PointerSource::Touch});
    scene.dispatch(
        PointerEvent{1, TouchPhase::Ended, screenOf(scene, leftCentre()), PointerSource::Touch});
    EXPECT_EQ(leftClicks, 0);
}

TEST(Widgets, SliderFollowsThePointerAndClamps) {
    Scene scene;
    Node& n = uiBox(scene.canvasRoot(), "Volume", {0, 0}, {500, 60});  // canvas x 290..790
    auto& slider = n.add<Slider>(0.0f, 10.0f, 5.0f);
    Node& fill = n.createChild("Fill");
    fill.stretchToParent();
    slider.setFill(&fill);
    std::vector<float> seen;
    // Records every notice, so the list shows both the values and how often the callback ran.
    slider.onValueChanged = [&](float v) { seen.push_back(v); };
    auto at = [&](TouchPhase p, float x) {
        scene.dispatch(PointerEvent{0, p, screenOf(scene, {x, 960}), PointerSource::Mouse});
    };
    at(TouchPhase::Began, 390);  // a fifth of the way
    // (390 - 290) / 500 = 0.2 of the range 0..10.
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    at(TouchPhase::Moved, 1000);  // past the end: a drag, clamped
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(fill.layout().anchorMax.x, 1.0f);
    at(TouchPhase::Moved, 100);
    at(TouchPhase::Ended, 100);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    // Three entries for four events: the release at the same spot leaves the value at 0 and adds
    // none.
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 10.0f, 0.0f}));

    slider.setWholeNumbers(true);
    // Rounds to 4 and gives the fourth notice. Switching to whole numbers at value 0 had nothing
    // to change.
    slider.setValue(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    slider.setValue(4.2f);  // rounds to the same value: no notice
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Widgets, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Scene scene;
    Node& n = uiBox(scene.canvasRoot(), "Music", {0, 0}, {100, 100});
    auto& toggle = n.add<Toggle>(true);
    Node& check = n.createChild("Check");
    toggle.setCheckmark(&check);
    int changes = 0;
    toggle.onValueChanged = [&](bool) { ++changes; };
    // The centre of the canvas, where the toggle sits.
    Vec2 p = screenOf(scene, {540, 960});
    scene.dispatch(PointerEvent{0, TouchPhase::Began, p, PointerSource::Touch});
    scene.dispatch(PointerEvent{0, TouchPhase::Ended, p, PointerSource::Touch});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.active());
    // With false as the second argument the state and the checkmark change but the callback stays
    // silent, so changes is still 1.
    toggle.setOn(true, false);
    EXPECT_TRUE(check.active());
    EXPECT_EQ(changes, 1);
    toggle.setInteractable(false);
    scene.dispatch(PointerEvent{0, TouchPhase::Began, p, PointerSource::Touch});
    scene.dispatch(PointerEvent{0, TouchPhase::Ended, p, PointerSource::Touch});
    // The click on the disabled toggle leaves it on.
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace catcorp
