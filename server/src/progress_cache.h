#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace catcorp::server {

// The documents of players read lately, as "GET /v1/userdata" answers them, so that a read of
// a player whose documents have not changed since is answered from memory. Only where one
// server owns its store (SQLite): servers sharing a PostgreSQL database would not see each
// other's writes.
//
// A write of a player forgets its entry twice: when its transaction is done, and again once it
// is on disk (a request on a writer's group is done before its group commits). A read fills an
// entry only when nothing was forgotten since it began (fillTicket), so a read that began
// before a commit cannot put back what the commit replaced. Bounded by the bytes it holds: a
// stripe over its share starts over.
class ProgressCache {
  public:
    explicit ProgressCache(std::size_t maxBytes = 64u << 20) : stripeBytes_(maxBytes / kStripes) {}

    std::optional<nlohmann::json> find(const std::string& player) {
        Stripe& s = stripe(player);
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(player);
        if (it == s.entries.end())
            return std::nullopt;
        return it->second.data;
    }
    // The same documents as the JSON text of the answer's "data".
    std::optional<std::string> findText(const std::string& player) {
        Stripe& s = stripe(player);
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(player);
        if (it == s.entries.end())
            return std::nullopt;
        return it->second.text;
    }

    // Taken before the read of the store whose result may fill the entry.
    std::uint64_t fillTicket(const std::string& player) {
        Stripe& s = stripe(player);
        std::lock_guard lock(s.mutex);
        return s.forgets;
    }

    // `text`: `data` as the answer writes it.
    void fill(const std::string& player, const nlohmann::json& data, std::string text,
              std::uint64_t ticket) {
        const std::size_t bytes = 2 * text.size() + 128;
        Stripe& s = stripe(player);
        std::lock_guard lock(s.mutex);
        if (s.forgets != ticket || bytes > stripeBytes_)
            return;
        if (s.bytes + bytes > stripeBytes_) {
            s.entries.clear();
            s.bytes = 0;
        }
        auto [it, added] = s.entries.try_emplace(player, Entry{data, std::move(text), bytes});
        if (!added) {
            s.bytes -= it->second.bytes;
            it->second = Entry{data, std::move(text), bytes};
        }
        s.bytes += bytes;
    }

    void forget(const std::string& player) {
        Stripe& s = stripe(player);
        std::lock_guard lock(s.mutex);
        ++s.forgets;
        auto it = s.entries.find(player);
        if (it == s.entries.end())
            return;
        s.bytes -= it->second.bytes;
        s.entries.erase(it);
    }

  private:
    static constexpr std::size_t kStripes = 16;
    struct Entry {
        nlohmann::json data;
        std::string text;
        std::size_t bytes = 0;
    };
    struct Stripe {
        std::mutex mutex;
        std::unordered_map<std::string, Entry> entries;
        std::size_t bytes = 0;
        std::uint64_t forgets = 0;
    };
    Stripe& stripe(const std::string& player) {
        return stripes_[std::hash<std::string>{}(player) % kStripes];
    }

    std::size_t stripeBytes_;
    std::array<Stripe, kStripes> stripes_;
};

}  // namespace catcorp::server
