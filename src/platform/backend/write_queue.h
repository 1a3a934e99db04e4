#pragma once

#include "platform/host_only.h"

// The saves that have not reached the server yet, one slot per key. A key has at most one
// write on the wire and one waiting behind it; a newer text replaces the waiting one, so a
// burst of saves of "AllData" sends the first and the last, not every one in between. A
// write that fails for a reason that may pass (no answer, server busy or restarting) waits
// with growing back-off and goes again; the server's sequence check makes a repeat harmless.
//
// Not thread-safe: the client calls it under its own lock. Callbacks are not run here; the
// operations return them, ready to be posted to the main loop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/backend_client.h"

namespace catcorp::backend {

struct WriteWaiter {
    std::function<void(const WriteResult&)> onSuccess;
    ErrorCallback onError;
    bool superseded = false;
};

struct WriteJob {
    std::string key;
    std::string text;
    std::int64_t seq = 0;
    std::string playerId;
};

struct BackoffOptions {
    std::chrono::milliseconds initial{100};
    std::chrono::milliseconds max{5000};
};

class WriteQueue {
  public:
    using Clock = std::chrono::steady_clock;
    using Settled = std::vector<std::function<void()>>;

    explicit WriteQueue(BackoffOptions backoff = {}, std::uint64_t seed = 1);

    void add(const WriteJob& job, WriteWaiter waiter, Clock::time_point now);

    // The next write that may go on the wire, now marked as on the wire. When none is ready,
    // `wake` is set to the earliest moment one will be (unset when none waits at all).
    std::optional<WriteJob> take(Clock::time_point now, std::optional<Clock::time_point>& wake);

    Settled succeeded(const std::string& key, WriteResult result, Clock::time_point now);
    // retry: send the write again after back-off (unless a newer text is waiting, which then
    // goes instead and answers for both); otherwise its callbacks get `error`.
    Settled failed(const std::string& key, const Error& error, bool retry, Clock::time_point now);

    // Gives up every write that is not on the wire.
    Settled dropWaiting(const Error& error);
    // Makes every waiting write ready at once (the game is quitting).
    void hurry(Clock::time_point now);

    std::size_t size() const;  // writes waiting or on the wire
    bool holds(const std::string& key) const { return slots_.count(key) > 0; }
    bool empty() const { return slots_.empty(); }

  private:
    struct Entry {
        WriteJob job;
        std::vector<WriteWaiter> waiters;
    };
    struct Slot {
        std::optional<Entry> onWire;
        std::optional<Entry> waiting;
        Clock::time_point readyAt{};
        Clock::duration backoff{0};
    };

    static void mergeInto(Entry& newer, Entry&& older);
    void eraseIfDone(std::map<std::string, Slot>::iterator it);
    // The write on the wire is answered for good: the key's next write goes at once, with the
    // backoff started over.
    void settle(std::map<std::string, Slot>::iterator it, Clock::time_point now);

    BackoffOptions options_;
    std::mt19937_64 random_;
    std::map<std::string, Slot> slots_;
    // Keys take turns: the search for the next write starts after the key sent last, so a key
    // saved all the time ("AllData") cannot keep the others off the wire.
    std::string lastTaken_;
};

}  // namespace catcorp::backend
