#pragma once

#include "platform/host_only.h"

// The saves that have not been acknowledged yet, kept in the data folder so that they outlive
// the run: a quit with the server out of reach, a killed game, a phone out of battery. One entry
// per player and key, the newest text with its sequence number, written atomically (temporary
// file, fsync, rename) every time it changes. The next launch puts the signed-in player's
// entries back on the write queue before the game reads its documents; the server's sequence
// check makes a replayed text that a newer one has overtaken harmless.
//
// Thread-safe: the game thread records, the client's workers settle.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/write_queue.h"

namespace catcorp::backend {

class WriteJournal {
  public:
    // Reads what an earlier run left. A file that cannot be read is kept aside as
    // "<file>.damaged" (logged) and the journal starts empty.
    explicit WriteJournal(std::filesystem::path file);

    // A save was queued: it becomes the newest text of its player and key (an older sequence
    // number never replaces a newer one).
    void record(const WriteJob& job);
    // Several saves that belong together (a payment and what it bought) in one write of the
    // file: a crash leaves all of them or none.
    void recordAll(const std::vector<WriteJob>& jobs);
    // The server holds the text of `seq` (or a newer one) of this key: entries up to it go.
    void settle(const std::string& playerId, const std::string& key, std::int64_t seq);

    // What the player still has to send, in key order.
    std::vector<WriteJob> pendingOf(const std::string& playerId) const;
    // The highest sequence number ever journalled, so that new saves number past it.
    std::int64_t highestSeq() const;
    std::size_t size() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    void load();
    void storeLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, WriteJob> entries_;
    std::int64_t highestSeq_ = 0;
    bool failing_ = false;
};

}  // namespace catcorp::backend
