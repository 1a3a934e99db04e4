#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace catcorp::server {

// A fixed set of threads running queued tasks in order of arrival: the requests of the HTTP
// server that wait on the database (reads, PostgreSQL round trips, password hashing), kept off
// the threads that serve the connections.
class WorkPool {
  public:
    explicit WorkPool(int threads) {
        for (int i = 0; i < std::max(1, threads); ++i)
            threads_.emplace_back([this] { loop(); });
    }
    ~WorkPool() {  // runs every task already queued, then joins
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (auto& t : threads_)
            t.join();
    }
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    void post(std::function<void()> task) {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            wake = idle_ > 0;
        }
        if (wake)
            ready_.notify_one();
    }

  private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (tasks_.empty()) {
                if (stopping_)
                    return;
                ++idle_;
                ready_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
                --idle_;
                continue;
            }
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    int idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace catcorp::server
