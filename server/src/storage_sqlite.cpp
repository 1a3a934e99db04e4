#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <mutex>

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

    Status exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return ok();
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        return Error{isTransient() ? kStorageRetry : kStorageError, "sqlite: " + text};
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

Result<std::unique_ptr<SqliteConnection>> connect(const std::string& path, const Settings& s) {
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
    const char* sync =
        s.durability == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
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

class SqliteStorage final : public Storage {
  public:
    SqliteStorage(std::string path, Settings settings)
        : path_(std::move(path)),
          settings_(std::move(settings)),
          pool_(static_cast<std::size_t>(std::max(1, settings_.poolSize)),
                [this]() -> std::unique_ptr<SqliteConnection> {
                    auto c = connect(path_, settings_);
                    return c ? std::move(c).value() : nullptr;
                }) {}

    Dialect dialect() const override { return Dialect::Sqlite; }
    ConnectionPool<SqliteConnection>& pool() { return pool_; }

  protected:
    Status runOnce(TxMode mode, const std::function<Status(Connection&)>& work) override {
        auto lease = pool_.acquire();
        if (!lease)
            return Error{kStorageError, "cannot open another connection to " + path_};
        // One writer at a time inside this process: waiting on a mutex is much cheaper than
        // SQLite's sleeping busy handler. Other processes are still covered by busy_timeout.
        std::unique_lock<std::mutex> writer;
        if (mode == TxMode::Write)
            writer = std::unique_lock(writeMutex_);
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

  private:
    std::string path_;
    Settings settings_;
    ConnectionPool<SqliteConnection> pool_;
    std::mutex writeMutex_;
};

}  // namespace

Result<std::unique_ptr<Storage>> openSqlite(const Settings& settings) {
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    if (ec)
        return Error{kStorageError,
                     "cannot create data dir " + settings.dataDir + ": " + ec.message()};
    std::string path = (std::filesystem::path(settings.dataDir) / "catcorp.sqlite3").string();
    auto first = connect(path, settings);
    if (!first)
        return first.error();
    auto storage = std::make_unique<SqliteStorage>(path, settings);
    storage->pool().add(std::move(first).value());
    Status schema = storage->transaction(TxMode::Write, [](Connection& c) -> Status {
        for (const auto& sql : schemaStatements(Dialect::Sqlite)) {
            auto r = c.query(sql);
            if (!r)
                return r.error();
        }
        return ok();
    });
    if (!schema)
        return schema.error();
    return std::unique_ptr<Storage>(std::move(storage));
}

}  // namespace catcorp::server
