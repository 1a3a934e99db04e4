#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catcorp/server/result.h"
#include "catcorp/server/settings.h"

namespace catcorp::server {

enum class Dialect { Sqlite, Postgres };

// A query parameter. Values always travel as bound parameters, never inside the SQL text.
using Param = std::variant<std::nullptr_t, std::int64_t, std::string>;

// One result row; every column arrives as text (or null) whatever the back end.
struct Row {
    std::vector<std::optional<std::string>> columns;

    bool isNull(std::size_t i) const { return !columns.at(i).has_value(); }
    const std::string& text(std::size_t i) const { return columns.at(i).value(); }
    std::int64_t integer(std::size_t i) const;
};

// Error codes a back end reports. "retry" means the whole transaction may be run again
// (lock timeout, serialisation failure, a racing insert of the same unique key).
inline constexpr const char* kStorageError = "storage_error";
inline constexpr const char* kStorageRetry = "storage_retry";

// A connection inside an open transaction. SQL uses $1, $2, ... placeholders on both back ends.
class Connection {
  public:
    virtual ~Connection() = default;
    virtual Result<std::vector<Row>> query(const std::string& sql,
                                           const std::vector<Param>& params = {}) = 0;
    // Rows changed by the last INSERT/UPDATE/DELETE.
    virtual std::int64_t changes() = 0;
    virtual Dialect dialect() const = 0;
};

enum class TxMode { Read, Write };

// A whole request handed to the store's writer thread (SQLite): run() executes the request
// there, inside the transaction of the writer's next group, where every transaction it opens
// becomes a savepoint of that group; committed() follows once the group's commit is on disk (or
// with the reason it is not). The answer goes out from committed(), never before.
class GroupWork {
  public:
    virtual ~GroupWork() = default;
    virtual void run() = 0;
    virtual void committed(const Status& commit) = 0;
};

class Storage {
  public:
    virtual ~Storage() = default;
    virtual Dialect dialect() const = 0;
    // Runs `work` in one transaction: committed when it returns ok, rolled back otherwise (its
    // error is passed on). Transient conflicts are retried a few times. Thread-safe.
    Status transaction(TxMode mode, const std::function<Status(Connection&)>& work);

    // Queues `work` for the writer thread's next group commit. A store without such a writer
    // (PostgreSQL, where every request holds a connection of its own) leaves `work` with the
    // caller and returns false. Thread-safe; never blocks on the disk.
    virtual bool submitToWriter(std::unique_ptr<GroupWork>& work) {
        (void)work;
        return false;
    }

  protected:
    virtual Status runOnce(TxMode mode, const std::function<Status(Connection&)>& work) = 0;
    // False on a thread whose waiting would hold up other requests (the SQLite writer): a
    // transient conflict is then tried again at once.
    virtual bool mayPauseBeforeRetry() const { return true; }
};

// One SQLite file "catcorp.sqlite3" in settings.dataDir (created when missing), WAL journal.
Result<std::unique_ptr<Storage>> openSqlite(const Settings& settings);
// Shard `index` (1 and on) of the players' progress: "catcorp-<index>.sqlite3" beside it, with
// the tables of shardSchemaStatements only.
Result<std::unique_ptr<Storage>> openSqliteShard(const Settings& settings, int index);
// The name of shard `index`'s file in the data folder.
std::string sqliteShardFile(int index);
// The shard files already in settings.dataDir: the highest index found (0 when none).
int existingSqliteShards(const Settings& settings);
// PostgreSQL at settings.databaseUrl (a libpq URL), a pool of settings.poolSize connections.
Result<std::unique_ptr<Storage>> openPostgres(const Settings& settings);
// Whichever the settings name.
Result<std::unique_ptr<Storage>> openStorage(const Settings& settings);

// Schema statements for a dialect, applied in order inside one transaction at open.
std::vector<std::string> schemaStatements(Dialect dialect);
// The tables of a player's progress, which a shard holds for its players.
std::vector<std::string> shardSchemaStatements(Dialect dialect);

}  // namespace catcorp::server
