#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace catcorp::server {

// A fixed set of connections handed to one thread at a time. New connections are made on
// demand up to `capacity`; after that, callers wait for one to come back.
template <typename C>
class ConnectionPool {
  public:
    using Factory = std::function<std::unique_ptr<C>()>;

    ConnectionPool(std::size_t capacity, Factory make)
        : capacity_(capacity), make_(std::move(make)) {}

    // Puts an already open connection into the pool (counts towards the capacity).
    void add(std::unique_ptr<C> c) {
        std::lock_guard lock(mutex_);
        ++created_;
        idle_.push_back(std::move(c));
    }

    class Lease {
      public:
        Lease(ConnectionPool* pool, std::unique_ptr<C> c) : pool_(pool), c_(std::move(c)) {}
        Lease(Lease&&) = default;
        ~Lease() {
            if (c_)
                pool_->giveBack(std::move(c_));
        }
        C* get() const { return c_.get(); }
        C* operator->() const { return c_.get(); }
        explicit operator bool() const { return c_ != nullptr; }
        // Drops a broken connection instead of returning it to the pool.
        void discard() {
            c_.reset();
            pool_->forget();
        }

      private:
        ConnectionPool* pool_;
        std::unique_ptr<C> c_;
    };

    // An empty lease means a new connection could not be made.
    Lease acquire() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!idle_.empty()) {
                auto c = std::move(idle_.back());
                idle_.pop_back();
                return Lease(this, std::move(c));
            }
            if (created_ < capacity_) {
                ++created_;
                lock.unlock();
                auto c = make_();
                if (!c)
                    forget();
                return Lease(this, std::move(c));
            }
            returned_.wait(lock);
        }
    }

  private:
    void giveBack(std::unique_ptr<C> c) {
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(std::move(c));
        }
        returned_.notify_one();
    }
    void forget() {
        {
            std::lock_guard lock(mutex_);
            --created_;
        }
        returned_.notify_one();
    }

    std::size_t capacity_;
    Factory make_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<C>> idle_;
    std::size_t created_ = 0;
};

}  // namespace catcorp::server
