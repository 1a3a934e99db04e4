#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <semaphore>
#include <thread>

#include "connection_pool.h"
#include "storage.h"

namespace catcorp::server {
namespace {

class SqliteConnection final : public Connection {
  public:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() override {
        for (auto& [sql, stmt] : statements_)
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    Dialect dialect() const override { return Dialect::Sqlite; }
    std::int64_t changes() override { return sqlite3_changes64(db_); }

    Result<std::vector<Row>> query(const std::string& sql,
                                   const std::vector<Param>& params) override {
        sqlite3_stmt* stmt = prepared(sql);
        if (!stmt)
            return failure("prepare");
        // Placeholders are named "$1", "$2", ... as on PostgreSQL.
        for (std::size_t i = 0; i < params.size(); ++i) {
            std::string name = "$" + std::to_string(i + 1);
            int index = sqlite3_bind_parameter_index(stmt, name.c_str());
            if (index == 0)
                continue;  // parameter not used by this statement
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::int64_t>(params[i])) {
                rc = sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(params[i]));
            } else if (std::holds_alternative<std::string>(params[i])) {
                const std::string& s = std::get<std::string>(params[i]);
                rc = sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()),
                                       SQLITE_TRANSIENT);
            } else {
                rc = sqlite3_bind_null(stmt, index);
            }
            if (rc != SQLITE_OK) {
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                return failure("bind");
            }
        }
        std::vector<Row> rows;
        for (;;) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                auto err = failure("step");
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                return err;
            }
            Row row;
            int n = sqlite3_column_count(stmt);
            row.columns.reserve(static_cast<std::size_t>(n));
            for (int c = 0; c < n; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                    row.columns.emplace_back(std::nullopt);
                } else {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row.columns.emplace_back(
                        std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rows;
    }

    bool autocommit() const { return sqlite3_get_autocommit(db_) != 0; }

    // Statements without parameters (transaction control, pragmas), prepared once like the rest.
    Status exec(const char* sql) {
        auto r = query(sql, {});
        if (!r)
            return r.error();
        return ok();
    }

  private:
    sqlite3_stmt* prepared(const std::string& sql) {
        auto it = statements_.find(sql);
        if (it != statements_.end())
            return it->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            return nullptr;
        statements_.emplace(sql, stmt);
        return stmt;
    }

    bool isTransient() const {
        int rc = sqlite3_extended_errcode(db_);
        int primary = rc & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
               rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE;
    }

    Error failure(const char* stage) const {
        return Error{isTransient() ? kStorageRetry : kStorageError,
                     std::string("sqlite ") + stage + ": " + sqlite3_errmsg(db_)};
    }

    sqlite3* db_;
    std::map<std::string, sqlite3_stmt*> statements_;
};

// SQLite counts every allocation under one process-wide mutex by default: with a writer per
// shard and their readers, threads queued on it. Only possible before SQLite's first use; a
// process that used it already (a test) keeps the counting.
void stopCountingSqliteMemory() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// `syncedByCaller`: the connection's commits are not synced by SQLite (the writer syncs the
// journal itself, after the commit, on a thread of its own).
Result<std::unique_ptr<SqliteConnection>> connect(const std::string& path, const Settings& s,
                                                  bool syncedByCaller = false) {
    stopCountingSqliteMemory();
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return Error{kStorageError, "cannot open " + path + ": " + message};
    }
    auto c = std::make_unique<SqliteConnection>(db);
    sqlite3_busy_timeout(db, s.busyTimeoutMs);
    // WAL lets readers run beside the one writer. With synchronous=FULL every commit is on disk
    // before the answer goes out; NORMAL still survives a killed process (the WAL is in the OS
    // cache), only a power cut can lose the last commits.
    const char* sync = s.durability == Durability::Full && !syncedByCaller
                           ? "PRAGMA synchronous=FULL"
                           : "PRAGMA synchronous=NORMAL";
    for (const char* pragma : {"PRAGMA journal_mode=WAL", sync, "PRAGMA foreign_keys=ON"}) {
        Status st = c->exec(pragma);
        if (!st)
            return Error{kStorageError, "cannot set up " + path + ": " + st.error().message};
    }
    auto mode = c->query("PRAGMA journal_mode", {});
    if (!mode || mode->empty() || mode->front().isNull(0) || mode->front().text(0) != "wal")
        return Error{kStorageError, path + " cannot use the WAL journal"};
    return c;
}

// The connection of the writer thread while it runs a group, and the store it belongs to; null
// on every other thread. A request on one shard's writer may still open a transaction of
// another store (the logins' file), which then goes the ordinary way.
thread_local SqliteConnection* tGroupConnection = nullptr;
thread_local const Storage* tGroupStore = nullptr;

// Runs `work` in a savepoint of the group transaction open on `c`: a refused request rolls back
// only its own changes.
Status inSavepoint(SqliteConnection& c, const std::function<Status(Connection&)>& work) {
    if (Status s = c.exec("SAVEPOINT request"); !s)
        return s;
    Status r = Error{kStorageError, "internal error in a write"};
    try {
        r = work(c);
    } catch (...) {
    }
    if (c.autocommit())  // the whole group is lost: a caller of its own may try again
        return Error{kStorageRetry, "sqlite rolled the transaction back"};
    if (!r)
        c.exec("ROLLBACK TO request");
    c.exec("RELEASE request");
    return r;
}

// Write transactions go to one writer thread, which runs every request waiting at that moment
// inside one SQLite transaction, each request in a savepoint of its own, and commits them
// together: one sync to disk for the whole group instead of one per request. A request is
// answered only after the group's commit, so what is acknowledged is on disk; a request that
// fails rolls back its savepoint and leaves the others untouched.
//
// Two kinds of work wait for the writer: a single transaction of a caller that blocks until its
// group is committed (the embedded game, the event log), and whole requests of the HTTP server
// (GroupWork), which run on the writer thread from start to end and are answered from its
// commit: no thread waits for them and none is woken per request.
class SqliteStorage final : public Storage {
  public:
    SqliteStorage(std::string path, Settings settings)
        : path_(std::move(path)),
          settings_(std::move(settings)),
          pool_(static_cast<std::size_t>(settings_.poolSize > 0 ? settings_.poolSize : 8),
                [this]() -> std::unique_ptr<SqliteConnection> {
                    auto c = connect(path_, settings_);
                    return c ? std::move(c).value() : nullptr;
                }) {}

    ~SqliteStorage() override {
        {
            std::lock_guard lock(queueMutex_);
            stopping_ = true;
        }
        queueReady_.notify_all();
        if (writerThread_.joinable())
            writerThread_.join();
        {
            std::lock_guard lock(syncMutex_);
            syncStopping_ = true;
        }
        syncReady_.notify_all();
        if (syncThread_.joinable())
            syncThread_.join();
        if (walFd_ >= 0)
            ::close(walFd_);
    }

    Dialect dialect() const override { return Dialect::Sqlite; }
    ConnectionPool<SqliteConnection>& pool() { return pool_; }

    // With full durability the journal is synced by a thread of its own: `wal` is the journal
    // file ("...-wal"), open beside SQLite's own descriptor.
    Status startWriter(std::unique_ptr<SqliteConnection> c, bool syncJournalApart) {
        writer_ = std::move(c);
        if (syncJournalApart) {
            if (Status opened = openJournal(); !opened)
                return opened;
            syncThread_ = std::thread([this] { syncLoop(); });
        }
        writerThread_ = std::thread([this] { writerLoop(); });
        return ok();
    }

    bool submitToWriter(std::unique_ptr<GroupWork>& work) override {
        if (!writer_)
            return false;
        enqueue(std::move(work));  // when closing, answered at once with that
        return true;
    }

  protected:
    Status runOnce(TxMode mode, const std::function<Status(Connection&)>& work) override {
        if (tGroupConnection && tGroupStore == this)
            return inSavepoint(*tGroupConnection, work);
        if (mode == TxMode::Write && writer_)
            return queued(work);
        auto lease = pool_.acquire();
        if (!lease)
            return Error{kStorageError, "cannot open another connection to " + path_};
        Status begun = lease->exec(mode == TxMode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
        if (!begun)
            return begun;
        Status result = work(*lease.get());
        if (!result) {
            lease->exec("ROLLBACK");
            return result;
        }
        Status committed = lease->exec("COMMIT");
        if (!committed) {
            lease->exec("ROLLBACK");
            return committed;
        }
        return result;
    }

    bool mayPauseBeforeRetry() const override { return tGroupConnection == nullptr; }

  public:
    // Creates the tables `schema` names, on the first connection before the writer starts.
    Status applySchema(const std::vector<std::string>& schema) {
        return transaction(TxMode::Write, [&](Connection& c) -> Status {
            for (const auto& sql : schema) {
                auto r = c.query(sql);
                if (!r)
                    return r.error();
            }
            return ok();
        });
    }

  private:
    // A caller's single transaction; the caller waits on `done` (woken alone: waking every
    // waiter at each commit costs more than the writes themselves).
    struct Waiting final : GroupWork {
        const std::function<Status(Connection&)>* work = nullptr;
        std::optional<Status> result;
        std::binary_semaphore done{0};

        void run() override { result = inSavepoint(*tGroupConnection, *work); }
        void committed(const Status& commit) override {
            if (!result)
                result = commit;
            else if (result->ok() && !commit.ok())
                result = commit;
            done.release();
        }
    };
    // Owns nothing: the waiting caller keeps its Waiting on its own stack.
    struct Borrowed final : GroupWork {
        explicit Borrowed(Waiting& w) : waiting(w) {}
        Waiting& waiting;
        void run() override { waiting.run(); }
        void committed(const Status& commit) override { waiting.committed(commit); }
    };
    static constexpr std::size_t kMaxGroup = 256;

    // False when the store is closing: the work is answered with that at once.
    bool enqueue(std::unique_ptr<GroupWork> work) {
        bool wake = false;
        {
            std::lock_guard lock(queueMutex_);
            if (!stopping_) {
                queue_.push_back(std::move(work));
                // A writer busy with a group takes everything waiting when it is done with it:
                // only an idle one needs waking.
                wake = writerIdle_;
                writerIdle_ = false;
            }
        }
        if (work) {
            work->committed(Error{kStorageError, "the storage is closing"});
            return false;
        }
        if (wake)
            queueReady_.notify_one();
        return true;
    }

    Status queued(const std::function<Status(Connection&)>& work) {
        Waiting waiting;
        waiting.work = &work;
        enqueue(std::make_unique<Borrowed>(waiting));
        waiting.done.acquire();
        return *waiting.result;
    }

    void writerLoop() {
        std::unique_lock lock(queueMutex_);
        std::vector<std::unique_ptr<GroupWork>> group;
        for (;;) {
            if (queue_.empty()) {
                if (stopping_)
                    return;  // every request has been answered
                writerIdle_ = true;
                queueReady_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                writerIdle_ = false;
                continue;
            }
            std::size_t n = std::min(queue_.size(), kMaxGroup);
            group.clear();
            for (std::size_t i = 0; i < n; ++i) {
                group.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
            lock.unlock();
            runGroup(group);
            group.clear();  // before the lock: a request's last owner may do work as it goes
            lock.lock();
        }
    }

    void runGroup(std::vector<std::unique_ptr<GroupWork>>& group) {
        SqliteConnection& c = *writer_;
        Status commit = c.exec("BEGIN IMMEDIATE");
        if (commit) {
            tGroupConnection = &c;
            tGroupStore = this;
            for (auto& work : group) {
                work->run();
                if (c.autocommit()) {
                    // SQLite gave up the whole transaction (disk full, I/O error): nothing of
                    // this group is kept, and no request of it may be acknowledged.
                    commit = Error{kStorageRetry, "sqlite rolled the transaction back"};
                    break;
                }
            }
            tGroupConnection = nullptr;
            tGroupStore = nullptr;
            if (commit) {
                commit = c.exec("COMMIT");
                if (!commit)
                    c.exec("ROLLBACK");
            } else if (!c.autocommit()) {
                c.exec("ROLLBACK");
            }
        }
        if (commit && syncThread_.joinable()) {
            // Answered once the journal is synced; meanwhile this thread runs the next group.
            {
                std::lock_guard lock(syncMutex_);
                toSync_.push_back(std::move(group));
            }
            syncReady_.notify_one();
            group.clear();  // moved from: left empty for the next group
            return;
        }
        for (auto& work : group)
            work->committed(commit);
    }

    Status openJournal() {
        const std::string wal = path_ + "-wal";
        walFd_ = ::open(wal.c_str(), O_RDWR | O_CLOEXEC);
        if (walFd_ < 0)
            return Error{kStorageError,
                         "cannot open the journal " + wal + ": " + std::strerror(errno)};
        // The journal's name in its folder must survive a power cut too.
        const std::string folder = std::filesystem::path(path_).parent_path().string();
        int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return ok();
    }

    // One sync of the journal for every group committed since the last one: what those groups
    // wrote is on disk when it returns, and only then are their requests answered. SQLite keeps
    // the journal file while the store is open (it is removed only when the last connection
    // closes), so the descriptor stays that of the file SQLite writes.
    void syncLoop() {
        std::vector<std::vector<std::unique_ptr<GroupWork>>> groups;
        for (;;) {
            {
                std::unique_lock lock(syncMutex_);
                syncReady_.wait(lock, [&] { return syncStopping_ || !toSync_.empty(); });
                if (toSync_.empty())
                    return;  // stopping, and every group answered
                groups.swap(toSync_);
            }
            Status synced = ok();
            if (::fdatasync(walFd_) != 0)
                synced = Error{kStorageError,
                               "cannot sync the journal of " + path_ + ": " + std::strerror(errno)};
            for (auto& group : groups)
                for (auto& work : group)
                    work->committed(synced);
            groups.clear();
        }
    }

    std::string path_;
    Settings settings_;
    ConnectionPool<SqliteConnection> pool_;
    std::unique_ptr<SqliteConnection> writer_;
    std::thread writerThread_;
    std::mutex queueMutex_;
    std::condition_variable queueReady_;
    std::deque<std::unique_ptr<GroupWork>> queue_;
    bool writerIdle_ = false;
    bool stopping_ = false;
    // Committed groups waiting for the journal's sync (full durability).
    int walFd_ = -1;
    std::thread syncThread_;
    std::mutex syncMutex_;
    std::condition_variable syncReady_;
    std::vector<std::vector<std::unique_ptr<GroupWork>>> toSync_;
    bool syncStopping_ = false;
};

Result<std::unique_ptr<Storage>> openSqliteFile(const Settings& settings,
                                                const std::string& fileName,
                                                const std::vector<std::string>& schema) {
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    if (ec)
        return Error{kStorageError,
                     "cannot create data dir " + settings.dataDir + ": " + ec.message()};
    std::string path = (std::filesystem::path(settings.dataDir) / fileName).string();
    auto first = connect(path, settings);
    if (!first)
        return first.error();
    auto storage = std::make_unique<SqliteStorage>(path, settings);
    storage->pool().add(std::move(first).value());
    // With full durability the writer's commits are synced by its syncing thread, not inside
    // the commit (SqliteStorage::syncLoop).
    auto writer = connect(path, settings, settings.durability == Durability::Full);
    if (!writer)
        return writer.error();
    if (Status applied = storage->applySchema(schema); !applied)
        return applied.error();
    if (Status started = storage->startWriter(std::move(writer).value(),
                                              settings.durability == Durability::Full);
        !started)
        return started.error();
    return std::unique_ptr<Storage>(std::move(storage));
}

}  // namespace

std::string sqliteShardFile(int index) {
    return "catcorp-" + std::to_string(index) + ".sqlite3";
}

Result<std::unique_ptr<Storage>> openSqlite(const Settings& settings) {
    return openSqliteFile(settings, "catcorp.sqlite3", schemaStatements(Dialect::Sqlite));
}

Result<std::unique_ptr<Storage>> openSqliteShard(const Settings& settings, int index) {
    return openSqliteFile(settings, sqliteShardFile(index), shardSchemaStatements(Dialect::Sqlite));
}

int existingSqliteShards(const Settings& settings) {
    int highest = 0;
    std::error_code ec;
    // A gap (a file removed by hand) does not hide the shards after it.
    for (int i = 1; i <= 64; ++i)
        if (std::filesystem::exists(std::filesystem::path(settings.dataDir) / sqliteShardFile(i),
                                    ec))
            highest = i;
    return highest;
}

}  // namespace catcorp::server
