/*
 * Holds what the two back ends share: the retry loop around a transaction, the choice of back end,
 * and the SQL that creates the tables. Work given to Storage::transaction runs through the back
 * end's runOnce, and a result coded kStorageRetry sends the same work round again. The main schema
 * ends with the shard tables, so the main store can keep progress itself.
 */
#include "storage.h"

#include <charconv>
#include <thread>

namespace catcorp::server {

// Reads the leading digits of the text: "12ab" gives 12. Text that does not start with a number,
// or one too large for 64 bits, leaves 0. A null column throws in text(), so check isNull first
// where null is possible.
std::int64_t Row::integer(std::size_t i) const {
    const std::string& t = text(i);
    std::int64_t v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// `work` may run up to six times, so it must reset whatever it fills in outside itself, as
// openProgressShards does by clearing `placed`.
Status Storage::transaction(TxMode mode, const std::function<Status(Connection&)>& work) {
    constexpr int kAttempts = 6;
    for (int attempt = 1;; ++attempt) {
        Status s = runOnce(mode, work);
        if (s.ok() || s.error().code != kStorageRetry)
            return s;
        // The code changes to kStorageError here, so callers see a final failure and not another
        // request to retry.
        if (attempt == kAttempts)
            return Error{kStorageError, "storage stayed busy: " + s.error().message};
        // The pauses grow by 2 ms, from 2 to 10, so six attempts sleep for at least 30 ms in
        // total.
        if (mayPauseBeforeRetry())
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * attempt));
    }
}

Result<std::unique_ptr<Storage>> openStorage(const Settings& settings) {
    if (!settings.databaseUrl.empty())
        return openPostgres(settings);
    return openSqlite(settings);
}

std::vector<std::string> schemaStatements(Dialect dialect) {
    // Both forms let the database number the events when an INSERT leaves out the id.
    const std::string serial =
        dialect == Dialect::Postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    std::vector<std::string> all = {
        "CREATE TABLE IF NOT EXISTS players ("
        " id TEXT PRIMARY KEY, title_id TEXT NOT NULL, created BIGINT NOT NULL,"
        " last_login BIGINT)",
        "CREATE TABLE IF NOT EXISTS devices ("
        " title_id TEXT NOT NULL, device_id TEXT NOT NULL, player_id TEXT NOT NULL,"
        " os TEXT NOT NULL, model TEXT NOT NULL, PRIMARY KEY (title_id, device_id))",
        "CREATE TABLE IF NOT EXISTS sessions ("
        " ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS sessions_player ON sessions (player_id)",
        "CREATE TABLE IF NOT EXISTS accounts ("
        " id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,"
        " failures INTEGER NOT NULL, locked_until BIGINT NOT NULL, created BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS auth_codes ("
        " code_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, expires BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS account_players ("
        " account_id TEXT NOT NULL, title_id TEXT NOT NULL, player_id TEXT NOT NULL UNIQUE,"
        " PRIMARY KEY (account_id, title_id))",
        "CREATE TABLE IF NOT EXISTS events (id " + serial +
            ", player_id TEXT NOT NULL, name TEXT NOT NULL, client_time BIGINT,"
            " server_time BIGINT NOT NULL, source TEXT NOT NULL)",
        // The shard of a player whose progress is not in this file; a player not listed here
        // (every player of a store made before shards) has it here.
        "CREATE TABLE IF NOT EXISTS player_shards ("
        " player_id TEXT PRIMARY KEY, shard INTEGER NOT NULL)",
    };
    auto progress = shardSchemaStatements(dialect);
    all.insert(all.end(), progress.begin(), progress.end());
    return all;
}

// The dialect is unused because these statements contain nothing that differs between the back
// ends.
std::vector<std::string> shardSchemaStatements(Dialect) {
    return {
        "CREATE TABLE IF NOT EXISTS user_data ("
        " player_id TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
        " version BIGINT NOT NULL, seq BIGINT, updated BIGINT NOT NULL,"
        " PRIMARY KEY (player_id, name))",
        "CREATE TABLE IF NOT EXISTS server_records ("
        " player_id TEXT NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL,"
        " updated BIGINT NOT NULL, PRIMARY KEY (player_id, name))",
    };
}

}  // namespace catcorp::server
