#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/main_loop.h"

namespace catcorp {

// A timed routine written as straight-line code: "show the balloon, wait 3 s, hide it".
//
//   Routine showBalloon(MainLoop& loop, Node& balloon) {
//       balloon.setActive(true);
//       co_await waitSeconds(loop, 3.0);
//       balloon.setActive(false);
//   }
//
// Calling the function runs it up to its first wait; it then resumes on the main loop when the
// wait is over. The returned Routine is only a handle: dropping it does not stop the routine.
// cancel() stops it at its current wait (its locals are destroyed, the code after the wait never
// runs). A routine still waiting when its loop goes away is destroyed with the loop's timers.
class Routine {
  public:
    struct State;
    struct promise_type {
        promise_type();
        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
        std::shared_ptr<State> state;
    };

    Routine() = default;
    bool done() const;
    void cancel();

  private:
    explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

struct Routine::State {
    std::coroutine_handle<promise_type> handle;
    MainLoop* loop = nullptr;
    LoopHandle timer;
    bool done = false;
    bool running = false;
    bool cancelRequested = false;
};

namespace detail {

// Suspends a routine until `arm` schedules its resumption on the loop.
struct LoopAwaiter {
    MainLoop& loop;
    double seconds = 0.0;
    std::function<bool()> until;  // when set: resume on the first frame it returns true

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace detail

// Resumes after `seconds` of game time (at the earliest on the next frame).
inline detail::LoopAwaiter waitSeconds(MainLoop& loop, double seconds) {
    return detail::LoopAwaiter{loop, seconds, {}};
}
// Resumes on the next frame.
inline detail::LoopAwaiter nextFrame(MainLoop& loop) {
    return detail::LoopAwaiter{loop, 0.0, {}};
}
// Resumes on the first frame (from the next one on) on which `condition` is true.
inline detail::LoopAwaiter waitUntil(MainLoop& loop, std::function<bool()> condition) {
    return detail::LoopAwaiter{loop, 0.0, std::move(condition)};
}

}  // namespace catcorp
