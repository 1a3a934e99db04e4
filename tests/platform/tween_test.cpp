/*
 * Drives a Tweener with chosen frame lengths and compares node values, callbacks and handles with
 * the expected timeline. Time passes only in update(), so each check sees exactly the moment the
 * earlier steps add up to. Single tweens are started on the Tweener itself, while a TweenSequence
 * is built first and then moved into start(). Callbacks capture test locals by reference, so these
 * have to live as long as the tween may run. The dialog tests use the same stepping on popOpen()
 * and popClose().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log_capture.h"
#include "platform/dialog_animation.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/tween.h"

namespace catcorp {
namespace {

// Steps are not shortened to fit: 2 s at 0.07 makes 29 updates, or 2.03 s. The 1e-9 slack stops a
// rounding error in the sum from adding one more step.
void run(Tweener& t, double seconds, double dt = 1.0 / 60.0) {
    for (double done = 0; done < seconds - 1e-9; done += dt)
        t.update(dt);
}

TEST(Easing, EndsAreExactAndOutQuadIsFastFirst) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                   Ease::OutBack, Ease::InBack, Ease::OutBounce, Ease::OutElastic}) {
        // Exact comparison is meant: a curve that ended near 1 would leave nodes slightly off
        // their target. Input outside 0..1 is clamped.
        EXPECT_EQ(applyEase(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(applyEase(e, 1.0f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(applyEase(e, -0.5f), 0.0f);
        EXPECT_EQ(applyEase(e, 1.5f), 1.0f);
    }
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and InQuad is 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(applyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(applyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_GT(applyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
}

// Each kind of tween lands exactly on its end value, whatever the frame length, and calls its
// completion once.
TEST(Tween, EndStatesAreExactForEveryKind) {
    struct Case {
        const char* what;
        std::function<TweenHandle(Tweener&, Node&, std::function<void()>)> start;
        // The fade case also looks at the red channel, because fading may change alpha only.
        std::function<bool(const Node&)> atEnd;
    } cases[] = {
        {"move",
         [](Tweener& t, Node& n, auto done) {
             return t.moveTo(n, Vec3{3, -2, 1}, 0.5, Ease::OutQuad, done);
         },
         [](const Node& n) {
             return n.position() == Vec3{3, -2, 1};
         }},
        {"scale",
         [](Tweener& t, Node& n, auto done) {
             return t.scaleTo(n, Vec2{2, 0.5f}, 0.3, Ease::Linear, done);
         },
         [](const Node& n) {
             return n.scale() == Vec2{2, 0.5f};
         }},
        {"colour",
         [](Tweener& t, Node& n, auto done) {
             return t.colorTo(n, Color{0.2f, 0.4f, 0.6f, 0.8f}, 0.25, Ease::InOutQuad, done);
         },
         [](const Node& n) {
             return n.tint() == Color{0.2f, 0.4f, 0.6f, 0.8f};
         }},
        {"fade",
         [](Tweener& t, Node& n, auto done) { return t.fadeTo(n, 0.0f, 1.0, Ease::OutQuad, done); },
         [](const Node& n) { return n.alpha() == 0.0f && n.tint().r == 1.0f; }},
    };
    for (const auto& c : cases) {
        // The first length divides all the durations evenly, 0.07 divides none of them, and 2.0
        // jumps past the longest in a single update.
        for (double dt : {1.0 / 60.0, 0.07, 2.0}) {
            Tweener tweens;
            Node node("n");
            int completions = 0;
            TweenHandle h = c.start(tweens, node, [&] { ++completions; });
            EXPECT_TRUE(tweens.isRunning(h));
            run(tweens, 2.0, dt);
            EXPECT_TRUE(c.atEnd(node)) << c.what << " dt " << dt;
            EXPECT_EQ(completions, 1) << c.what << " dt " << dt;
            EXPECT_FALSE(tweens.isRunning(h));
            // Time after the end must not run the completion again.
            tweens.update(1.0);
            EXPECT_EQ(completions, 1);
        }
    }
}

TEST(Tween, MidwayValueFollowsTheEasing) {
    Tweener tweens;
    Node node;
    node.setPosition(Vec2{0, 0});
    tweens.moveTo(node, Vec3{100, 0, 0}, 1.0, Ease::OutQuad);
    tweens.update(0.5);
    EXPECT_FLOAT_EQ(node.position().x, 75.0f);
    tweens.update(0.25);
    // Three quarters of the time gives 1 - 0.25 * 0.25 = 0.9375, so x is 93.75. The value follows
    // from total elapsed time, not from the size of the last step.
    EXPECT_FLOAT_EQ(node.position().x, 100.0f * applyEase(Ease::OutQuad, 0.75f));
}

TEST(Tween, SequenceRunsStepsAndCallsInOrder) {
    Tweener tweens;
    Node node;
    std::vector<std::string> log;
    TweenSequence seq(&node);
    // Timeline: the move ends at 0.2 s, the wait at 0.5, and scale and fade run side by side until
    // 0.6. Calls take no time, so "scaled" and "done" both fall at 0.6.
    seq.moveTo(Vec2{10, 0}, 0.2)
        .call([&] {
            log.push_back("moved x=" + std::to_string(static_cast<int>(node.position().x)));
        })
        .wait(0.3)
        .scaleTo(3.0f, 0.1)
        .with(std::move(TweenSequence(&node).fadeTo(0.5f, 0.1)))
        .call([&] { log.push_back("scaled"); })
        .onComplete([&] { log.push_back("done"); });
    tweens.start(std::move(seq));
    run(tweens, 0.25, 0.05);
    // At 0.25 s the move is over. The logged x of 10 shows that the end value was set before the
    // call ran.
    EXPECT_EQ(log, (std::vector<std::string>{"moved x=10"}));
    run(tweens, 0.25, 0.05);  // t = 0.5: still waiting
    EXPECT_EQ(node.scale(), Vec2(1, 1));
    tweens.update(0.05);  // halfway through the scale-and-fade step
    EXPECT_GT(node.scale().x, 1.0f);
    EXPECT_LT(node.alpha(), 1.0f);
    // Goes from 0.55 to 0.75 s, so one update has to finish the step and then run both remaining
    // callbacks in order.
    tweens.update(0.2);
    EXPECT_EQ(node.scale(), Vec2(3, 3));
    EXPECT_FLOAT_EQ(node.alpha(), 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved x=10", "scaled", "done"}));
}

TEST(Tween, KillWithAndWithoutCompleting) {
    Tweener tweens;
    Node node;
    int done = 0;
    TweenHandle a = tweens.moveTo(node, Vec3{5, 5, 0}, 1.0, Ease::Linear, [&] { ++done; });
    tweens.update(0.5);
    tweens.kill(a);  // stays where it was, no completion
    // Half of a linear move to 5.
    EXPECT_FLOAT_EQ(node.position().x, 2.5f);
    EXPECT_EQ(done, 0);
    TweenHandle b = tweens.moveTo(node, Vec3{8, 0, 0}, 1.0, Ease::Linear, [&] { ++done; });
    tweens.update(0.1);
    tweens.kill(b, true);  // jumps to the end, completion runs
    EXPECT_EQ(node.position(), Vec3(8, 0, 0));
    EXPECT_EQ(done, 1);
    // The handle is stale by now; killing it again must not run the completion a second time.
    tweens.kill(b, true);
    EXPECT_EQ(done, 1);

    tweens.scaleTo(node, Vec2{4, 4}, 1.0);
    tweens.fadeTo(node, 0.0f, 1.0);
    EXPECT_TRUE(tweens.isTweening(node));
    // Both tweens on the node jump to their ends, as the exact scale and alpha below show.
    tweens.killAll(node, true);
    EXPECT_FALSE(tweens.isTweening(node));
    EXPECT_EQ(node.scale(), Vec2(4, 4));
    EXPECT_EQ(node.alpha(), 0.0f);
}

TEST(Tween, NodeStepsWithoutANodeOnlyWait) {
    test::LogCapture log;
    Tweener tweens;
    bool done = false;
    TweenSequence seq;  // no target
    // The two steps still take their 0.2 s each, so completion is due at 0.4: not yet at 0.3, done
    // at 0.5. Each of them logs one message.
    seq.moveTo(Vec2{1, 1}, 0.2).scaleTo(2.0f, 0.2).onComplete([&] { done = true; });
    tweens.start(std::move(seq));
    tweens.update(0.3);
    EXPECT_FALSE(done);
    tweens.update(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.count("without a target"), 2u);
}

TEST(Tween, DestroyedTargetEndsItsTweenQuietly) {
    Tweener tweens;
    int done = 0;
    auto parent = std::make_unique<Node>("parent");
    Node& child = parent->createChild("child");
    tweens.moveTo(child, Vec3{1, 1, 0}, 1.0, Ease::Linear, [&] { ++done; });
    tweens.update(0.2);
    // Destroys the child with its parent while the tween is 0.2 s into its run. The child
    // reference must not be used from here on.
    parent.reset();
    tweens.update(0.2);
    tweens.update(2.0);
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_EQ(done, 0);
}

TEST(Tween, CompletionMayStartTheNextTweenAndLoopsRepeat) {
    Tweener tweens;
    Node node;
    int laps = 0;
    TweenSequence seq(&node);
    // The completion starts another tween while the Tweener is still inside update(), so adding
    // one there has to work. moveBy() counts from where each lap begins, so three laps of 1 end at
    // x = 3.
    seq.moveBy(Vec2{1, 0}, 0.1, Ease::Linear).loops(3).onComplete([&] {
        tweens.scaleTo(node, Vec2{2, 2}, 0.1);
    });
    // Added after loops(), yet still part of every lap.
    seq.call([&] { ++laps; });
    tweens.start(std::move(seq));
    run(tweens, 1.0, 0.05);
    EXPECT_EQ(laps, 3);
    EXPECT_FLOAT_EQ(node.position().x, 3.0f);
    EXPECT_EQ(node.scale(), Vec2(2, 2));

    Camera cam;
    tweens.moveCamera(cam, Vec2{4, -6.85f}, 0.5);
    run(tweens, 1.0);
    // The target gives only x and y; z stays at -10.
    EXPECT_EQ(cam.position(), Vec3(4, -6.85f, -10));
}

// The dialog pop: 0 -> 1.1 over 0.3 s, -> 1.0 over 0.4 s; closing 1.1 then 0 and hidden.
TEST(DialogPopTest, OpenAndCloseFollowTheirTimeline) {
    Tweener tweens;
    Node dialog;
    dialog.setActive(false);
    bool opened = false;
    popOpen(tweens, dialog, [&] { opened = true; });
    EXPECT_TRUE(dialog.active());
    // Already zero before the first update, so the dialog is not shown at full size for a frame.
    EXPECT_EQ(dialog.scale(), Vec2(0, 0));
    run(tweens, 0.3, 0.05);
    EXPECT_NEAR(dialog.scale().x, 1.1f, 1e-5f);
    // Now at 0.5 s, halfway through the 0.4 s settling from 1.1 to 1.0.
    run(tweens, 0.2, 0.05);
    EXPECT_GT(dialog.scale().x, 1.0f);
    EXPECT_LT(dialog.scale().x, 1.1f);
    EXPECT_FALSE(opened);
    run(tweens, 0.2, 0.05);
    EXPECT_EQ(dialog.scale(), Vec2(1, 1));
    EXPECT_TRUE(opened);

    bool closed = false;
    popClose(tweens, dialog, [&] { closed = true; });
    run(tweens, 0.3, 0.05);
    EXPECT_NEAR(dialog.scale().x, 1.1f, 1e-5f);
    // Must stay active until the shrinking is over, or the closing would not be seen.
    EXPECT_TRUE(dialog.active());
    run(tweens, 0.4, 0.05);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog.active());
}

TEST(DialogPopTest, ClosingMidOpenReplacesTheOpening) {
    Tweener tweens;
    Node dialog;
    bool opened = false;
    popOpen(tweens, dialog, [&] { opened = true; });
    run(tweens, 0.2, 0.05);
    // Starts at 0.2 s, before the opening's peak. The opening is dropped without its completion,
    // so opened stays false and the two do not fight over the scale.
    popClose(tweens, dialog);
    run(tweens, 1.0, 0.05);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(dialog.active());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

}  // namespace
}  // namespace catcorp
