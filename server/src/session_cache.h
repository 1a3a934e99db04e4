#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace catcorp::server {

// Sessions already looked up, by ticket digest. A session is never revoked before it expires,
// so a remembered one stays right on every server sharing the database; only the expiry is
// checked again. Bounded: when full it starts over.
class SessionCache {
  public:
    explicit SessionCache(std::size_t capacity = 200000) : capacity_(capacity) {}

    struct Found {
        std::string player;
        int shard = 0;
    };
    std::optional<Found> find(const std::string& digest, std::int64_t now) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(digest);
        if (it == entries_.end())
            return std::nullopt;
        if (it->second.expires <= now) {
            entries_.erase(it);
            return std::nullopt;
        }
        return Found{it->second.player, it->second.shard};
    }

    void remember(const std::string& digest, const std::string& player, std::int64_t expires,
                  int shard) {
        std::lock_guard lock(mutex_);
        if (entries_.size() >= capacity_)
            entries_.clear();
        entries_[digest] = Entry{player, expires, shard};
    }

  private:
    struct Entry {
        std::string player;
        std::int64_t expires;
        int shard;
    };
    std::size_t capacity_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace catcorp::server
