/*
 * Collects callbacks in a mutex-guarded vector and runs them in posting order, outside the lock.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace catcorp {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch frees the lock, so a running callback may call post() without
        // deadlock.
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        if (work) work();
    }
    return batch.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace catcorp
