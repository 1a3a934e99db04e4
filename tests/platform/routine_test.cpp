/*
 * Runs coroutines on a MainLoop that is ticked by hand, and checks on which frame they resume, how
 * they are cancelled and when their frames are freed. A routine runs at once up to its first
 * co_await; after that tick() resumes it, while the Routine handle answers done() and takes
 * cancel(). The routines hold references to the test's locals, so those must outlive every resume.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catcorp {
namespace {

// Notes when the routine's frame is destroyed (its locals go).
struct Witness {
    // Points outside the frame, so the flag can still be read once the frame is gone.
    bool* destroyed;
    ~Witness() { *destroyed = true; }
};

Routine balloon(MainLoop& loop, std::vector<std::string>& log, bool& destroyed) {
    Witness w{&destroyed};
    log.push_back("show@" + std::to_string(loop.frameCount()));
    co_await waitSeconds(loop, 0.25);
    log.push_back("hide@" + std::to_string(loop.frameCount()));
    co_await nextFrame(loop);
    log.push_back("next@" + std::to_string(loop.frameCount()));
}

TEST(RoutineTest, RunsToTheFirstWaitThenResumesOnTheLoop) {
    MainLoop loop;
    std::vector<std::string> log;
    bool destroyed = false;
    Routine r = balloon(loop, log, destroyed);
    EXPECT_EQ(log, (std::vector<std::string>{"show@0"}));
    EXPECT_FALSE(r.done());
    for (int i = 0; i < 4; ++i)
        loop.tick(0.1);
    // Ticks of 0.1 s reach 0.1, 0.2 and 0.3, so the 0.25 s wait ends on frame 3 and the one-frame
    // wait on frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"show@0", "hide@3", "next@4"}));
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(destroyed);
    r.cancel();  // finished: nothing to do
}

TEST(RoutineTest, CancelStopsAtTheWaitAndFreesTheRoutine) {
    MainLoop loop;
    std::vector<std::string> log;
    bool destroyed = false;
    Routine r = balloon(loop, log, destroyed);
    loop.tick(0.1);
    r.cancel();
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(destroyed);
    // Far beyond the 0.25 s wait: a timer that had survived the cancel would log "hide" here.
    loop.tick(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"show@0"}));
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

Routine selfCancelling(MainLoop& loop, Routine& self, int& steps) {
    ++steps;
    co_await nextFrame(loop);
    ++steps;
    self.cancel();  // from inside: stops at the next wait
    co_await nextFrame(loop);
    ++steps;
}

TEST(RoutineTest, CancelFromInsideStopsAtTheNextWait) {
    MainLoop loop;
    int steps = 0;
    Routine self;
    // The body runs to its first wait before the assignment, while self is still empty. It may
    // therefore use self only after that wait.
    self = selfCancelling(loop, self, steps);
    for (int i = 0; i < 3; ++i)
        loop.tick(0.1);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(self.done());
}

Routine waitForFlag(MainLoop& loop, const bool& flag, int& resumedOnFrame) {
    co_await waitUntil(loop, [&flag] { return flag; });
    resumedOnFrame = static_cast<int>(loop.frameCount());
}

TEST(RoutineTest, WaitUntilChecksEachFrame) {
    MainLoop loop;
    bool flag = false;
    int frame = -1;
    Routine r = waitForFlag(loop, flag, frame);
    for (int i = 0; i < 3; ++i)
        loop.tick(0.1);
    EXPECT_EQ(frame, -1);
    flag = true;
    loop.tick(0.1);
    // Three ticks see the flag false; the fourth is the first to see it true.
    EXPECT_EQ(frame, 4);
    EXPECT_TRUE(r.done());
    loop.tick(0.1);
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST(RoutineTest, RoutineWaitingWhenItsLoopEndsIsFreed) {
    std::vector<std::string> log;
    bool destroyed = false;
    // Declared outside the block so that the handle outlives the loop, and done() must answer
    // without it.
    Routine r;
    {
        MainLoop loop;
        r = balloon(loop, log, destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(r.done());
}

}  // namespace
}  // namespace catcorp
