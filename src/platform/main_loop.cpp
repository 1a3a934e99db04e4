/*
 * Drives the game from tick(), which advances the clock and then runs queued work, fixed steps,
 * updates and timers. Callbacks may add or cancel entries while the loop is running, so timers are
 * taken out of their list before they are called, and cancelled updates are only marked until
 * their list has been walked. Ids come from one counter shared by timers and updates, which lets
 * cancel() and isScheduled() accept either kind of handle.
 */
#include "platform/main_loop.h"

#include <algorithm>
#include <utility>

namespace catcorp {

void MainLoop::tick(double dt) {
    if (dt < 0.0)
        dt = 0.0;
    // Counted before any callback runs, so a timer set during this tick carries the current frame
    // number and runTimers() passes over it.
    ++frames_;
    frameDelta_ = dt;
    time_ += dt;

    queue_.drain();

    fixedAccumulator_ += dt;
    int steps = 0;
    // A small tolerance keeps 0.1 s from being 4.999 steps of 0.02 s.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        // Steps beyond the limit still use up accumulated time but run nothing: a frame of 1 s
        // holds 50 steps, of which 17 run and 33 are dropped.
        if (steps < kMaxFixedStepsPerFrame)
            runUpdates(fixedUpdates_, kFixedStep);
        ++steps;
    }
    // The tolerance above can take a step slightly early and leave a tiny negative remainder.
    if (fixedAccumulator_ < 0.0)
        fixedAccumulator_ = 0.0;

    runUpdates(updates_, dt);
    runTimers();
}

LoopHandle MainLoop::addTimer(double delay, double period, std::function<void()> f) {
    Timer t;
    t.id = nextId_++;
    t.due = time_ + std::max(0.0, delay);
    t.period = period;
    t.sequence = nextSequence_++;
    t.armedInFrame = frames_;
    t.f = std::move(f);
    timers_.push_back(std::move(t));
    return LoopHandle{timers_.back().id};
}

LoopHandle MainLoop::after(double seconds, std::function<void()> f) {
    return addTimer(seconds, 0.0, std::move(f));
}

LoopHandle MainLoop::every(double seconds, std::function<void()> f) {
    // A period of zero or less means "every frame": a tiny positive period would otherwise fire
    // without end inside one frame.
    double period = seconds > 0.0 ? seconds : -1.0;
    return addTimer(seconds > 0.0 ? seconds : 0.0, period, std::move(f));
}

LoopHandle MainLoop::onUpdate(std::function<void(double)> f) {
    auto u = std::make_unique<Update>(Update{nextId_++, std::move(f)});
    LoopHandle h{u->id};
    updates_.push_back(std::move(u));
    return h;
}

LoopHandle MainLoop::onFixedUpdate(std::function<void(double)> f) {
    auto u = std::make_unique<Update>(Update{nextId_++, std::move(f)});
    LoopHandle h{u->id};
    fixedUpdates_.push_back(std::move(u));
    return h;
}

void MainLoop::cancel(LoopHandle handle) {
    if (!handle)
        return;
    // A running timer has already been moved out of timers_, so the search below cannot find it;
    // the flag tells runTimers() not to put it back.
    if (handle.id == runningTimer_)
        runningTimerCancelled_ = true;
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.id == handle.id; });
    if (it != timers_.end()) {
        // The callback dies after the erase: its captures' destructors may use the loop.
        Timer dead = std::move(*it);
        timers_.erase(it);
        return;
    }
    for (auto* list : {&updates_, &fixedUpdates_}) {
        for (auto& u : *list) {
            if (u->id == handle.id)
                u->cancelled = true;
        }
    }
}

bool MainLoop::isScheduled(LoopHandle handle) const {
    if (!handle)
        return false;
    // A timer counts as scheduled during its own callback, even a one-shot one, unless it was
    // cancelled there.
    if (handle.id == runningTimer_ && !runningTimerCancelled_)
        return true;
    for (const auto& t : timers_) {
        if (t.id == handle.id)
            return true;
    }
    for (const auto* list : {&updates_, &fixedUpdates_}) {
        for (const auto& u : *list) {
            if (u->id == handle.id && !u->cancelled)
                return true;
        }
    }
    return false;
}

std::size_t MainLoop::pendingTimers() const {
    return timers_.size();
}

std::optional<double> MainLoop::nextTimerDue() const {
    std::optional<double> due;
    for (const Timer& t : timers_) {
        if (!due || t.due < *due)
            due = t.due;
    }
    return due;
}

void MainLoop::runUpdates(std::vector<std::unique_ptr<Update>>& list, double dt) {
    ++updateDepth_;
    // Updates added while running start next frame; pointers stay valid while the vector grows.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Update* u = list[i].get();
        if (!u->cancelled && u->f)
            u->f(dt);
    }
    --updateDepth_;
    // Only the outermost pass erases, so a nested one cannot shift entries under a loop that is
    // still indexing them.
    if (updateDepth_ == 0) {
        std::erase_if(list, [](const std::unique_ptr<Update>& u) { return u->cancelled; });
    }
}

void MainLoop::runTimers() {
    // The search starts afresh after each callback, since that callback may have added or
    // cancelled timers.
    for (;;) {
        auto best = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->armedInFrame >= frames_ || it->due > time_ + 1e-9)
                continue;
            if (best == timers_.end() || it->due < best->due ||
                (it->due == best->due && it->sequence < best->sequence)) {
                best = it;
            }
        }
        if (best == timers_.end())
            return;

        Timer t = std::move(*best);
        timers_.erase(best);
        runningTimer_ = t.id;
        runningTimerCancelled_ = false;
        if (t.f)
            t.f();
        bool cancelled = runningTimerCancelled_;
        runningTimer_ = 0;
        if (t.period != 0.0 && !cancelled) {
            if (t.period > 0.0) {
                // Counting from the old due time avoids drift and lets a long frame catch up: with
                // a period of 0.5 first due at 0.5, a tick that reaches 1.7 runs it for 0.5, 1.0
                // and 1.5 and leaves it due at 2.0.
                t.due += t.period;
            } else {
                // Every frame: due again next frame.
                t.due = time_;
                t.armedInFrame = frames_;
            }
            // A fresh sequence number puts the repeated timer behind those already waiting for the
            // same due time.
            t.sequence = nextSequence_++;
            timers_.push_back(std::move(t));
        }
    }
}

}  // namespace catcorp
