#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/main_thread_queue.h"

namespace catcorp {

// Identifies a timer or an update callback so it can be cancelled. 0 is "none".
struct LoopHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const LoopHandle&) const = default;
};

// The one game thread's loop. Each tick (one frame), in this order:
//   1. work posted to the MainThreadQueue from other threads (network answers, asset loads);
//   2. fixed steps of 0.02 s for the time accumulated so far (physics-like code: camera drag);
//   3. per-frame updates, in the order they were added;
//   4. timers that came due, in order of due time (ties: the order they were set).
// All time here is game time: the sum of the frame lengths given to tick(). A timer set during
// a tick runs at the earliest on the next tick, even with a delay of 0.
class MainLoop {
  public:
    static constexpr double kFixedStep = 0.02;
    // Fixed steps run per frame at most; a long stall does not spiral (about a third of a second).
    static constexpr int kMaxFixedStepsPerFrame = 17;

    MainLoop() = default;
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs one frame of dt seconds.
    void tick(double dt);

    // Calls f once after `seconds` of game time.
    LoopHandle after(double seconds, std::function<void()> f);
    // Calls f every `seconds` (first call after one period) until cancelled. A long frame runs
    // it as many times as periods passed. A period <= 0 is treated as one frame.
    LoopHandle every(double seconds, std::function<void()> f);
    // Every frame with the frame's dt.
    LoopHandle onUpdate(std::function<void(double dt)> f);
    // Every fixed step with kFixedStep.
    LoopHandle onFixedUpdate(std::function<void(double step)> f);

    // Cancels a timer or update; safe to call from inside any callback, also for itself, and for
    // handles that already ran or were cancelled.
    void cancel(LoopHandle handle);
    bool isScheduled(LoopHandle handle) const;

    MainThreadQueue& queue() { return queue_; }

    // Game time in seconds since the loop started.
    double time() const { return time_; }
    double frameDelta() const { return frameDelta_; }
    std::uint64_t frameCount() const { return frames_; }
    // Number of timers waiting to run (animation and dirty-tracking use it).
    std::size_t pendingTimers() const;
    // Game time at which the earliest timer is due; nullopt when none is set. The window
    // sleeps until then when nothing moves.
    std::optional<double> nextTimerDue() const;

  private:
    struct Timer {
        std::uint64_t id;
        double due;
        double period;  // 0 for one-shot
        std::uint64_t sequence;
        std::uint64_t armedInFrame;
        std::function<void()> f;
    };
    struct Update {
        std::uint64_t id;
        std::function<void(double)> f;
        bool cancelled = false;
    };

    LoopHandle addTimer(double delay, double period, std::function<void()> f);
    void runTimers();
    void runUpdates(std::vector<std::unique_ptr<Update>>& list, double dt);

    MainThreadQueue queue_;
    std::vector<Timer> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Update>> fixedUpdates_;
    std::uint64_t runningTimer_ = 0;
    bool runningTimerCancelled_ = false;
    int updateDepth_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSequence_ = 1;
    double time_ = 0.0;
    double frameDelta_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frames_ = 0;
};

}  // namespace catcorp
