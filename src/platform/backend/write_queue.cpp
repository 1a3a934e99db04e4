/*
 * Moves each save through a slot per key: add() puts it in waiting, take() moves it to onWire, and
 * succeeded() or failed() must then be called for that key before take() will hand it out again. A
 * retry puts the write back in waiting with a later readyAt, where it may merge with a newer text.
 * Callers pass in the current time and run the returned callbacks themselves. A slot exists only
 * while it holds a write, which holds() and empty() rely on.
 */
#include "platform/backend/write_queue.h"

#include <algorithm>
#include <utility>

namespace catcorp::backend {

WriteQueue::WriteQueue(BackoffOptions backoff, std::uint64_t seed)
    : options_(backoff), random_(seed) {}

// Only the callbacks of the older entry survive; its text is dropped. Saving A, B, then C before
// any is sent leaves C's text, with the callbacks of A and B flagged superseded.
void WriteQueue::mergeInto(Entry& newer, Entry&& older) {
    for (auto& w : older.waiters) {
        w.superseded = true;
        newer.waiters.push_back(std::move(w));
    }
}

void WriteQueue::eraseIfDone(std::map<std::string, Slot>::iterator it) {
    if (!it->second.onWire && !it->second.waiting)
        slots_.erase(it);
}

void WriteQueue::settle(std::map<std::string, Slot>::iterator it, Clock::time_point now) {
    Slot& slot = it->second;
    slot.onWire.reset();
    slot.backoff = Clock::duration::zero();
    slot.readyAt = now;
    // May erase the slot, so neither `slot` nor `it` may be used after this.
    eraseIfDone(it);
}

void WriteQueue::add(const WriteJob& job, WriteWaiter waiter, Clock::time_point now) {
    // A new slot has the clock's epoch as readyAt, so its first write is ready at once.
    Slot& slot = slots_[job.key];
    Entry entry{job, {}};
    entry.waiters.push_back(std::move(waiter));
    if (slot.waiting)
        mergeInto(entry, std::move(*slot.waiting));
    // A key in back-off keeps its wait: a new text does not make a down server come back.
    if (slot.backoff == Clock::duration::zero())
        slot.readyAt = std::min(slot.readyAt, now);
    slot.waiting = std::move(entry);
}

std::optional<WriteJob> WriteQueue::take(Clock::time_point now,
                                         std::optional<Clock::time_point>& wake) {
    wake.reset();
    // upper_bound needs only the text of the last key, whose slot may be gone. With keys A, B, C
    // and B sent last, the order is C, A, B.
    const auto start = slots_.upper_bound(lastTaken_);
    auto it = start;
    for (std::size_t seen = 0; seen < slots_.size(); ++seen, ++it) {
        if (it == slots_.end())
            it = slots_.begin();
        Slot& slot = it->second;
        // A key whose write is on the wire is passed over and does not count toward `wake`; its
        // answer, not the clock, frees it.
        if (!slot.waiting || slot.onWire)
            continue;
        if (slot.readyAt <= now) {
            slot.onWire = std::move(slot.waiting);
            // Moving from an optional leaves it engaged, so without the reset the slot would still
            // seem to have a write waiting.
            slot.waiting.reset();
            lastTaken_ = it->first;
            // A copy: the job stays in onWire so that failed() can send it again.
            return slot.onWire->job;
        }
        if (!wake || slot.readyAt < *wake)
            wake = slot.readyAt;
    }
    return std::nullopt;
}

WriteQueue::Settled WriteQueue::succeeded(const std::string& key, WriteResult result,
                                          Clock::time_point now) {
    Settled settled;
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.onWire)
        return settled;
    Slot& slot = it->second;
    result.seq = slot.onWire->job.seq;
    for (auto& w : slot.onWire->waiters) {
        if (!w.onSuccess)
            continue;
        WriteResult r = result;
        r.superseded = w.superseded;
        // Everything is captured by value, because settle() below may erase the slot before the
        // callback runs.
        settled.push_back([fn = std::move(w.onSuccess), r] { fn(r); });
    }
    settle(it, now);
    return settled;
}

WriteQueue::Settled WriteQueue::failed(const std::string& key, const Error& error, bool retry,
                                       Clock::time_point now) {
    Settled settled;
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.onWire)
        return settled;
    Slot& slot = it->second;
    if (retry) {
        const Clock::duration initial = options_.initial;
        const Clock::duration most = options_.max;
        // With the default options the steps are 100, 200, 400 ms and so on up to 3200, then 5000.
        slot.backoff =
            slot.backoff == Clock::duration::zero() ? initial : std::min(slot.backoff * 2, most);
        // Spread the retries of many keys (and many players after a server restart).
        std::uniform_real_distribution<double> jitter(0.75, 1.25);
        // Jitter changes this wait but not the stored step: 200 ms becomes 150 to 250, and the
        // next step is still 400.
        slot.readyAt =
            now + std::chrono::duration_cast<Clock::duration>(slot.backoff * jitter(random_));
        if (slot.waiting) {
            // The newer text takes over the callbacks and also waits out the back-off just set.
            mergeInto(*slot.waiting, std::move(*slot.onWire));
        } else {
            slot.waiting = std::move(slot.onWire);
        }
        slot.onWire.reset();
        return settled;
    }
    for (auto& w : slot.onWire->waiters) {
        if (w.onError)
            settled.push_back([fn = std::move(w.onError), error] { fn(error); });
    }
    // A refusal ends only the write on the wire; a newer text waiting behind it becomes ready now.
    settle(it, now);
    return settled;
}

WriteQueue::Settled WriteQueue::dropWaiting(const Error& error) {
    Settled settled;
    for (auto it = slots_.begin(); it != slots_.end();) {
        auto& slot = it->second;
        if (slot.waiting) {
            for (auto& w : slot.waiting->waiters) {
                if (w.onError)
                    settled.push_back([fn = std::move(w.onError), error] { fn(error); });
            }
            slot.waiting.reset();
        }
        // Taken before eraseIfDone(), which may invalidate `it`. Slots with a write on the wire
        // stay, so its answer still finds them.
        auto next = std::next(it);
        eraseIfDone(it);
        it = next;
    }
    return settled;
}

void WriteQueue::hurry(Clock::time_point now) {
    // The back-off step is kept, so a write that fails again waits longer, not from the start.
    for (auto& [key, slot] : slots_)
        slot.readyAt = std::min(slot.readyAt, now);
}

std::size_t WriteQueue::size() const {
    std::size_t n = 0;
    for (const auto& [key, slot] : slots_)
        n += (slot.onWire ? 1 : 0) + (slot.waiting ? 1 : 0);
    return n;
}

}  // namespace catcorp::backend
