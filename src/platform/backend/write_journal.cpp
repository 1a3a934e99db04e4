/*
 * Mirrors a map of unacknowledged saves, one per player and key, into a single JSON file. The
 * constructor loads the file; after that recordAll() and settle() change the map under the mutex
 * and rewrite the whole file before they return, so disk and memory agree unless a write fails. An
 * empty map is stored as no file at all. The highest sequence number is tracked beside the map and
 * outlives the entries it came from.
 */
#include "platform/backend/write_journal.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/preferences.h"

namespace catcorp::backend {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLog = "journal";

fs::path withSuffix(const fs::path& p, const char* suffix) {
    // += extends the file name itself, where / would add a path component: "saves.json" becomes
    // "saves.json.tmp" in the same folder.
    fs::path out = p;
    out += suffix;
    return out;
}

// A damaged journal goes aside under a name no earlier damage holds, so none is overwritten.
fs::path freeDamagedName(const fs::path& file) {
    fs::path name = withSuffix(file, ".damaged");
    std::error_code ec;
    // With ".damaged" and ".damaged.1" taken, this ends at ".damaged.2". An error from exists()
    // reads as not existing and also ends the search.
    for (int n = 1; fs::exists(name, ec) && n < 1000; ++n) {
        name = withSuffix(file, (".damaged." + std::to_string(n)).c_str());
    }
    return name;
}

}  // namespace

// load() takes no lock: no other thread can reach the object before the constructor returns.
WriteJournal::WriteJournal(fs::path file) : file_(std::move(file)) {
    load();
}

void WriteJournal::load() {
    std::error_code ec;
    // A temporary file is what a write interrupted before its rename leaves: the journal as it
    // stood before that write is still whole under its own name.
    fs::remove(withSuffix(file_, ".tmp"), ec);
    // The normal case after a run that got everything acknowledged, since storeLocked() removes
    // the file then.
    if (!fs::exists(file_, ec)) {
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    // Filled apart from entries_ and moved over only once every record has passed, so a file that
    // is bad halfway contributes nothing.
    std::map<std::pair<std::string, std::string>, WriteJob> entries;
    // A file that exists but cannot be opened has its fail bit set, and is treated like damaged
    // JSON.
    bool readable = in.good() || in.eof();
    readable = readable && doc.is_object() && doc.contains("writes") && doc["writes"].is_array();
    if (readable) {
        for (const auto& w : doc["writes"]) {
            if (!w.is_object() || !w.contains("player") || !w["player"].is_string() ||
                !w.contains("key") || !w["key"].is_string() || !w.contains("text") ||
                !w["text"].is_string() || !w.contains("seq") || !w["seq"].is_number_integer()) {
                readable = false;
                break;
            }
            WriteJob job{w["key"].get<std::string>(), w["text"].get<std::string>(),
                         w["seq"].get<std::int64_t>(), w["player"].get<std::string>()};
            highestSeq_ = std::max(highestSeq_, job.seq);
            entries[{job.playerId, job.key}] = std::move(job);
        }
    }
    if (!readable) {
        const fs::path damaged = freeDamagedName(file_);
        // Moved out of the way because the next storeLocked() would replace or remove whatever
        // stands under this name.
        fs::rename(file_, damaged, ec);
        logError(kLog, "cannot read the saves waiting in " + file_.string() + "; kept as " +
                           damaged.string());
        // Records read before the bad one may have raised it: after a good entry with seq 7 it
        // would still say 7.
        highestSeq_ = 0;
        return;
    }
    entries_ = std::move(entries);
    if (!entries_.empty()) {
        logInfo(kLog, std::to_string(entries_.size()) +
                          " save(s) of an earlier run wait to be sent at sign-in");
    }
}

void WriteJournal::record(const WriteJob& job) {
    recordAll({job});
}

void WriteJournal::recordAll(const std::vector<WriteJob>& jobs) {
    std::lock_guard lock(mutex_);
    bool changed = false;
    for (const WriteJob& job : jobs) {
        // A new pair gets a default entry, recognised by its empty key. For an existing one, seq 9
        // survives a job with seq 8, while an equal number overwrites.
        auto& entry = entries_[{job.playerId, job.key}];
        if (!entry.key.empty() && entry.seq > job.seq) {
            continue;
        }
        entry = job;
        highestSeq_ = std::max(highestSeq_, job.seq);
        changed = true;
    }
    // One write for the whole batch, and none when every job was older than what is held.
    if (changed) {
        storeLocked();
    }
}

void WriteJournal::settle(const std::string& playerId, const std::string& key, std::int64_t seq) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find({playerId, key});
    // An answer for seq 5 must not remove a text with seq 6 recorded while 5 was on the wire; that
    // one waits for its own answer.
    if (it == entries_.end() || it->second.seq > seq) {
        return;
    }
    entries_.erase(it);
    storeLocked();
}

// Returns copies, so the caller can queue the jobs without holding the lock.
std::vector<WriteJob> WriteJournal::pendingOf(const std::string& playerId) const {
    std::lock_guard lock(mutex_);
    std::vector<WriteJob> out;
    for (const auto& [id, job] : entries_) {
        if (id.first == playerId) {
            out.push_back(job);
        }
    }
    return out;
}

// Covers all players, and settle() does not lower it. A new run starts from the entries its file
// still holds.
std::int64_t WriteJournal::highestSeq() const {
    std::lock_guard lock(mutex_);
    return highestSeq_;
}

std::size_t WriteJournal::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

// The caller must hold mutex_; it is not recursive, so locking again here would deadlock.
void WriteJournal::storeLocked() {
    std::string err;
    if (entries_.empty()) {
        std::error_code ec;
        // Removing a file that is not there sets no error, so this also works if no earlier write
        // succeeded.
        fs::remove(file_, ec);
        if (ec) {
            err = "cannot remove " + file_.string() + ": " + ec.message();
        }
    } else {
        nlohmann::json writes = nlohmann::json::array();
        for (const auto& [id, job] : entries_) {
            writes.push_back(
                {{"player", job.playerId}, {"key", job.key}, {"seq", job.seq}, {"text", job.text}});
        }
        err = writeFileAtomically(file_, nlohmann::json{{"writes", writes}}.dump() + "\n");
    }
    if (!err.empty()) {
        // Every save tries again; say it once per run of failures.
        if (!failing_) {
            logError(kLog,
                     "the waiting saves could not be written to the data folder (will "
                     "keep trying): " +
                         err);
        }
        failing_ = true;
        // The map keeps its entries after a failure, so the next change writes all of them again,
        // not just its own.
        return;
    }
    if (failing_) {
        logInfo(kLog, "the waiting saves are written to the data folder again");
    }
    failing_ = false;
}

}  // namespace catcorp::backend
