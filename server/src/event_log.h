#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "storage.h"

namespace catcorp::server {

// One analytics record: a server-function call or an event sent by the game.
struct EventRecord {
    std::string player;
    std::string name;
    std::optional<std::int64_t> clientTime;
    std::int64_t serverTime = 0;
    std::string source;
};

// The record of every server-function call. These are analytics, not the player's progress, so
// they are kept out of the call's own transaction: they wait here and are written in batches,
// at least once a second and when the log closes. A killed server may lose the last second
// of them; nothing the player saved depends on them.
class EventLog {
  public:
    // `report` receives a line when a batch cannot be written (it is kept and tried again).
    EventLog(Storage& storage, std::function<void(const std::string&)> report);
    ~EventLog();  // writes what is still waiting
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void add(EventRecord e);
    // Writes everything waiting now (the game's own events are stored after this, so that they
    // land after the calls that came before them).
    Status flush();

  private:
    void loop();

    static constexpr std::size_t kBatchTrigger = 4096;
    static constexpr std::size_t kMaxWaiting = 200000;

    Storage& storage_;
    std::function<void(const std::string&)> report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<EventRecord> waiting_;
    std::mutex flushMutex_;  // one writer of batches at a time keeps them in order
    bool stopping_ = false;
    std::thread thread_;
};

// Inserts the records in a few multi-row statements.
Status insertEvents(Connection& c, const std::vector<EventRecord>& events);

}  // namespace catcorp::server
