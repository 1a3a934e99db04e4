/*
 * Drives a MainLoop by hand through tick(dt), so loop time is the sum of the steps passed in and
 * no test waits on a real clock. A tick runs posted work, then fixed steps, then updates, then the
 * timers that have come due. Callbacks append to a shared log or bump a counter, which shows both
 * the order and the frame. Work, updates or zero-delay timers added by a callback of their own
 * kind wait for the next tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/main_loop.h"

namespace catcorp {
namespace {

class Loop : public ::testing::Test {
  protected:
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            loop.tick(dt);
    }
    std::function<void()> note(std::string s) {
        // The frame count is read when the callback runs, not when it is made, so "a@1" means that
        // a ran during the first tick.
        return [this, s] { log.push_back(s + "@" + std::to_string(loop.frameCount())); };
    }
    MainLoop loop;
    std::vector<std::string> log;
};

TEST_F(Loop, TimersRunInDueOrderThenSetOrder) {
    loop.after(0.3, note("c"));
    loop.after(0.1, note("a"));
    loop.after(0.3, note("d"));  // same due time as c: set later, runs later
    loop.after(0.2, note("b"));
    loop.tick(1.0);  // one long frame: everything due, in order
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@1", "d@1"}));
}

TEST_F(Loop, TimersFireOnTheFrameTheyComeDue) {
    loop.after(0.25, note("quarter"));
    loop.after(0.0, note("zero"));  // set outside a tick: runs on the first tick
    // At 0.1 s a frame, loop time is 0.2 after two frames, still short of 0.25; the third frame
    // passes it.
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "quarter@3"}));
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST_F(Loop, TimerSetInsideACallbackWaitsForTheNextFrame) {
    loop.after(0.1, [this] {
        note("outer")();
        // If this ran in the same tick, a callback that keeps setting zero-delay timers would
        // never let the tick end.
        loop.after(0.0, note("inner"));
    });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(Loop, RepeatingTimerCatchesUpAndCanCancelItself) {
    int count = 0;
    LoopHandle h;
    // The lambda captures h by reference because the handle is assigned only after the lambda is
    // made; h must therefore outlive the timer.
    h = loop.every(0.3, [&] {
        if (++count == 5)
            loop.cancel(h);
    });
    loop.tick(1.0);  // 0.3, 0.6, 0.9
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(loop.isScheduled(h));
    loop.tick(1.0);  // 1.2, 1.5 (cancelled by its fifth run)
    EXPECT_EQ(count, 5);
    EXPECT_FALSE(loop.isScheduled(h));
    // Loop time goes from 2 to 7 s, so a timer still alive would run many more times here.
    loop.tick(5.0);
    EXPECT_EQ(count, 5);
}

TEST_F(Loop, CancelFromAnotherCallbackAndDoubleCancelAreSafe) {
    LoopHandle later = loop.after(0.2, note("later"));
    loop.after(0.1, [&] { loop.cancel(later); });
    // Both timers are due within this one tick, yet the cancel at 0.1 must still stop the one due
    // at 0.2.
    loop.tick(0.5);
    EXPECT_TRUE(log.empty());
    loop.cancel(later);
    // An empty handle and a number that was never handed out are both ignored.
    loop.cancel(LoopHandle{});
    loop.cancel(LoopHandle{9999});
    // Same due time: the earlier-set timer cancels the later one before it runs.
    LoopHandle victim;
    // victim is filled in on the next line; the callback reads it by reference when it runs.
    loop.after(0.1, [&] { loop.cancel(victim); });
    victim = loop.after(0.1, note("victim"));
    loop.tick(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Loop, FrameOrderIsPostedWorkFixedStepsUpdatesTimers) {
    loop.onUpdate([&](double) { log.push_back("update"); });
    loop.onFixedUpdate([&](double) { log.push_back("fixed"); });
    loop.after(0.0, [&] { log.push_back("timer"); });
    loop.queue().post([&] { log.push_back("posted"); });
    // With a step of 0.02, 0.045 holds two steps and leaves 0.005. The next tick adds 0.015, which
    // makes exactly one more.
    loop.tick(0.045);  // two fixed steps, 0.005 carried
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "fixed", "fixed", "update", "timer"}));
    log.clear();
    loop.tick(0.015);  // 0.02 reached with the carry
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "update"}));
}

TEST_F(Loop, FixedStepsCountExactlyAndAreCappedAfterAStall) {
    int steps = 0;
    loop.onFixedUpdate([&](double step) {
        EXPECT_DOUBLE_EQ(step, MainLoop::kFixedStep);
        ++steps;
    });
    for (int i = 0; i < 50; ++i)
        loop.tick(0.02);
    EXPECT_EQ(steps, 50);
    for (int i = 0; i < 10; ++i)
        loop.tick(0.1);  // 0.1 s = 5 steps, no drift
    EXPECT_EQ(steps, 100);
    loop.tick(10.0);  // a stall of 10 s runs a bounded number of steps
    EXPECT_EQ(steps, 100 + MainLoop::kMaxFixedStepsPerFrame);
    // One step, not more: the time beyond the cap was dropped during the stall. Had it been kept,
    // this tick would run further steps to catch up.
    loop.tick(0.02);
    EXPECT_EQ(steps, 101 + MainLoop::kMaxFixedStepsPerFrame);
}

TEST_F(Loop, UpdatesAddedOrCancelledWhileRunning) {
    LoopHandle second;
    loop.onUpdate([&](double) {
        log.push_back("first");
        if (loop.frameCount() == 1)
            loop.onUpdate([&](double) { log.push_back("added"); });
        if (loop.frameCount() == 2)
            loop.cancel(second);
    });
    second = loop.onUpdate([&](double) { log.push_back("second"); });
    frames(3);
    // The update added in frame 1 starts in frame 2. In that frame "first" cancels "second" before
    // its turn, so "second" appears just once.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first", "second", "first", "added", "first", "added"}));
}

TEST_F(Loop, WorkPostedFromAnotherThreadRunsOnTheLoop) {
    std::thread::id loopThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { loop.queue().post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // Joining the worker first makes its post certain to be in the queue. It is still pending,
    // since posting runs nothing by itself.
    EXPECT_EQ(loop.queue().pending(), 1u);
    loop.tick(0.016);
    EXPECT_EQ(ranOn, loopThread);
    // Work posted while draining waits for the next frame.
    loop.queue().post([&] { loop.queue().post(note("second")); });
    loop.tick(0.016);
    EXPECT_TRUE(log.empty());
    // The outer work ran in the previous tick and posted the note, which runs now.
    loop.tick(0.016);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Loop, NextTimerDueIsTheEarliest) {
    EXPECT_FALSE(loop.nextTimerDue().has_value());
    loop.tick(1.0);
    loop.after(5.0, [] {});
    loop.after(2.0, [] {});
    ASSERT_TRUE(loop.nextTimerDue().has_value());
    // The result is a point in loop time, not the time left: 1.0 already passed plus 2.0 gives
    // 3.0.
    EXPECT_DOUBLE_EQ(*loop.nextTimerDue(), 3.0);
}

}  // namespace
}  // namespace catcorp
