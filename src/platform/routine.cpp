#include "platform/routine.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace catcorp {

namespace {

// Lives in the timer that will resume a routine. If the timer is dropped without firing
// (cancelled, or the loop is destroyed), it destroys the suspended routine so nothing leaks.
struct ResumeGuard {
    std::shared_ptr<Routine::State> state;
    bool fired = false;
    ~ResumeGuard() {
        if (!fired && state && !state->done) {
            state->done = true;
            state->handle.destroy();
        }
    }
};

void resume(const std::shared_ptr<ResumeGuard>& guard) {
    guard->fired = true;
    std::shared_ptr<Routine::State> st = guard->state;
    st->timer = {};
    st->running = true;
    st->handle.resume();  // may finish (and free the frame); st keeps the state alive
    st->running = false;
}

}  // namespace

Routine::promise_type::promise_type() : state(std::make_shared<State>()) {}

Routine Routine::promise_type::get_return_object() {
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Routine(state);
}

std::suspend_never Routine::promise_type::final_suspend() noexcept {
    state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logError("routine", std::string("a timed routine failed: ") + e.what());
    } catch (...) {
        logError("routine", "a timed routine failed");
    }
}

bool Routine::done() const {
    return !state_ || state_->done;
}

void Routine::cancel() {
    if (!state_ || state_->done)
        return;
    if (state_->running) {
        // Cancelled from inside itself: it stops at its next wait.
        state_->cancelRequested = true;
        return;
    }
    if (state_->loop && state_->timer) {
        // Dropping the timer's guard destroys the suspended routine.
        state_->loop->cancel(state_->timer);
    }
}

namespace detail {

void LoopAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    std::shared_ptr<Routine::State> st = h.promise().state;
    if (st->cancelRequested) {
        st->done = true;
        h.destroy();  // destroys this awaiter too: touch nothing after
        return;
    }
    st->loop = &loop;
    auto guard = std::make_shared<ResumeGuard>();
    guard->state = st;
    if (until) {
        // Checked once a frame; the first true resumes the routine.
        auto cond = std::move(until);
        MainLoop* l = &loop;
        st->timer = loop.every(0.0, [guard, cond, l] {
            if (!cond())
                return;
            l->cancel(guard->state->timer);
            resume(guard);
        });
    } else {
        st->timer = loop.after(seconds, [guard] { resume(guard); });
    }
}

}  // namespace detail

}  // namespace catcorp
