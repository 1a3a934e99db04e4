#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace catcorp {

// Hands work to the game's main loop. Worker threads (network answers, asset loads) post their
// completions here; the main loop drains the queue once a frame, so every callback the game
// sees runs on the one game thread. post() is safe from any thread.
class MainThreadQueue {
public:
    void post(std::function<void()> work);

    // Runs everything posted before this call, in order. Work posted while draining runs on
    // the next drain, so a callback that posts again cannot starve the frame.
    std::size_t drain();

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace catcorp
