#include "event_log.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace catcorp::server {

namespace {

// Records per multi-row statement, and per transaction (so that a batch never holds the
// SQLite writer long enough to be felt by the requests queued behind it).
constexpr std::size_t kRowsPerStatement = 64;
constexpr std::size_t kRowsPerTransaction = 128;
constexpr auto kFlushEvery = std::chrono::milliseconds(250);

std::string insertSql(std::size_t rows) {
    std::string sql =
        "INSERT INTO events (player_id, name, client_time, server_time, source) VALUES ";
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t b = r * 5;
        sql += r ? ", (" : "(";
        for (std::size_t c = 1; c <= 5; ++c) {
            sql += "$" + std::to_string(b + c);
            sql += c < 5 ? ", " : ")";
        }
    }
    return sql;
}

const std::string& cachedInsertSql(std::size_t rows) {
    // Statements for 1, 2, 4, ... 64 rows: a handful of prepared statements per connection.
    static const std::map<std::size_t, std::string> texts = [] {
        std::map<std::size_t, std::string> m;
        for (std::size_t n = 1; n <= kRowsPerStatement; n *= 2)
            m.emplace(n, insertSql(n));
        return m;
    }();
    return texts.at(rows);
}

}  // namespace

Status insertEvents(Connection& c, const std::vector<EventRecord>& events) {
    std::size_t i = 0;
    std::vector<Param> params;
    while (i < events.size()) {
        std::size_t n = kRowsPerStatement;
        while (n > events.size() - i)
            n /= 2;
        params.clear();
        params.reserve(n * 5);
        for (std::size_t k = i; k < i + n; ++k) {
            const EventRecord& e = events[k];
            params.emplace_back(e.player);
            params.emplace_back(e.name);
            if (e.clientTime)
                params.emplace_back(*e.clientTime);
            else
                params.emplace_back(nullptr);
            params.emplace_back(e.serverTime);
            params.emplace_back(e.source);
        }
        auto r = c.query(cachedInsertSql(n), params);
        if (!r)
            return r.error();
        i += n;
    }
    return ok();
}

EventLog::EventLog(Storage& storage, std::function<void(const std::string&)> report)
    : storage_(storage), report_(std::move(report)), thread_([this] { loop(); }) {}

EventLog::~EventLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    // The last records, written before the storage closes. A storage that fails now has
    // already been reported by the failing flushes.
    flush();
}

void EventLog::add(EventRecord e) {
    bool full = false;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.size() >= kMaxWaiting) {
            // The store has refused batches for a long while: the oldest records give way
            // rather than the server's memory.
            waiting_.erase(waiting_.begin(), waiting_.begin() + kRowsPerTransaction);
        }
        waiting_.push_back(std::move(e));
        full = waiting_.size() >= kBatchTrigger;
    }
    if (full)
        wake_.notify_one();
}

void EventLog::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, kFlushEvery,
                       [&] { return stopping_ || waiting_.size() >= kBatchTrigger; });
        if (stopping_)
            break;
        lock.unlock();
        flush();
        lock.lock();
    }
}

Status EventLog::flush() {
    std::lock_guard order(flushMutex_);
    std::vector<EventRecord> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(waiting_);
    }
    for (std::size_t start = 0; start < batch.size(); start += kRowsPerTransaction) {
        std::size_t end = std::min(batch.size(), start + kRowsPerTransaction);
        std::vector<EventRecord> part(
            std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(start)),
            std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(end)));
        Status s = storage_.transaction(TxMode::Write,
                                        [&](Connection& c) { return insertEvents(c, part); });
        if (!s) {
            // Kept for the next flush, ahead of the records that came in meanwhile.
            std::vector<EventRecord> rest = std::move(part);
            for (std::size_t k = end; k < batch.size(); ++k)
                rest.push_back(std::move(batch[k]));
            if (report_)
                report_("events: " + std::to_string(rest.size()) +
                        " call records not written yet: " + s.error().message);
            std::lock_guard lock(mutex_);
            rest.insert(rest.end(), std::make_move_iterator(waiting_.begin()),
                        std::make_move_iterator(waiting_.end()));
            waiting_ = std::move(rest);
            return s;
        }
    }
    return ok();
}

}  // namespace catcorp::server
