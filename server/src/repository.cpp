/*
 * Holds the SQL for players, devices, sessions, accounts, auth codes, user data and server
 * records. Methods run their statements on the connection c_ and open no transaction themselves,
 * so the caller decides which calls succeed or fail together. A failed query is passed on as its
 * error, while a lookup that finds nothing is a success with an empty optional, or 0 for a shard.
 * Where a test and a write must not be separated, both sit in one statement.
 */
#include "repository.h"

#include <algorithm>

#include "crypto.h"

namespace catcorp::server {
namespace {

// Reads the first column of the first row. No row and a NULL column give the same empty result, so
// callers cannot tell them apart.
Result<std::optional<std::string>> firstText(Result<std::vector<Row>> rows) {
    if (!rows)
        return rows.error();
    if (rows->empty() || rows->front().isNull(0))
        return std::optional<std::string>{};
    return std::optional<std::string>(rows->front().text(0));
}

// Drops the rows and keeps the failure, if there is one. An UPDATE or DELETE that matched no row
// still counts as ok.
Status done(const Result<std::vector<Row>>& rows) {
    if (!rows)
        return rows.error();
    return ok();
}

// An empty optional is bound as SQL NULL.
Param optionalInt(std::optional<std::int64_t> v) {
    if (v)
        return Param(*v);
    return Param(nullptr);
}

}  // namespace

// There is no matching unlock: PostgreSQL releases this lock when the transaction ends. It
// therefore has to be called inside the transaction it should protect. With any other dialect it
// does nothing.
Status Repository::lockPlayer(const std::string& player) {
    if (c_.dialect() != Dialect::Postgres)
        return ok();
    // An advisory lock lives in memory only: unlike a row lock it writes nothing to the table.
    // Two players whose ids hash alike merely wait for each other.
    return done(c_.query("SELECT pg_advisory_xact_lock(hashtextextended($1, 7428))", {player}));
}

// Title and device are matched together, so the same device id can belong to a different player in
// each title.
Result<std::optional<std::string>> Repository::deviceOwner(const std::string& title,
                                                           const std::string& device) {
    return firstText(c_.query(
        "SELECT player_id FROM devices WHERE title_id = $1 AND device_id = $2", {title, device}));
}

// Draws a random id and lets the database decide whether it is free, trying at most four times. ON
// CONFLICT DO NOTHING matters here: a plain failed INSERT would abort the surrounding transaction
// on PostgreSQL and make a retry useless.
Result<std::string> Repository::createPlayer(const std::string& title, std::int64_t now) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string id = randomHex(8);
        // Letters a to f become capitals and digits stay, so "3fa9" turns into "3FA9".
        std::transform(id.begin(), id.end(), id.begin(), [](char ch) {
            return static_cast<char>(ch >= 'a' && ch <= 'f' ? ch - 'a' + 'A' : ch);
        });
        auto r = c_.query(
            "INSERT INTO players (id, title_id, created, last_login) VALUES ($1, $2, $3, NULL)"
            " ON CONFLICT (id) DO NOTHING",
            {id, title, now});
        if (!r)
            return r.error();
        // No changed row means the id was taken, and the loop draws another.
        if (c_.changes() == 1)
            return id;
    }
    return Error{kStorageError, "could not find a free player id"};
}

Status Repository::addDevice(const std::string& title, const std::string& device,
                             const std::string& player, const std::string& os,
                             const std::string& model) {
    return done(
        c_.query("INSERT INTO devices (title_id, device_id, player_id, os, model) VALUES ($1, $2, "
                 "$3, $4, $5)",
                 {title, device, player, os, model}));
}

// Changes the description of the device and leaves its owner as it is.
Status Repository::updateDevice(const std::string& title, const std::string& device,
                                const std::string& os, const std::string& model) {
    return done(
        c_.query("UPDATE devices SET os = $3, model = $4 WHERE title_id = $1 AND device_id = $2",
                 {title, device, os, model}));
}

Result<std::optional<std::string>> Repository::playerTitle(const std::string& player) {
    return firstText(c_.query("SELECT title_id FROM players WHERE id = $1", {player}));
}

// The old stamp has to be read before the UPDATE replaces it. It is empty on a first login,
// because createPlayer stores NULL. An unknown player also gives an empty result, and the UPDATE
// then matches nothing.
Result<std::optional<std::int64_t>> Repository::touchLogin(const std::string& player,
                                                           std::int64_t now) {
    auto rows = c_.query("SELECT last_login FROM players WHERE id = $1", {player});
    if (!rows)
        return rows.error();
    std::optional<std::int64_t> previous;
    if (!rows->empty() && !rows->front().isNull(0))
        previous = rows->front().integer(0);
    auto r = c_.query("UPDATE players SET last_login = $2 WHERE id = $1", {player, now});
    if (!r)
        return r.error();
    return previous;
}

Status Repository::addSession(const std::string& ticketHash, const std::string& player,
                              std::int64_t expires) {
    return done(
        c_.query("INSERT INTO sessions (ticket_hash, player_id, expires) VALUES ($1, $2, $3)",
                 {ticketHash, player, expires}));
}

// The exact counterpart of the test in sessionPlayer. A session with expires 5000 is accepted at
// 4999; at 5000 it is refused there and deleted here.
Status Repository::dropExpiredSessions(const std::string& player, std::int64_t now) {
    return done(
        c_.query("DELETE FROM sessions WHERE player_id = $1 AND expires <= $2", {player, now}));
}

Result<std::optional<Repository::SessionRow>> Repository::sessionPlayer(
    const std::string& ticketHash, std::int64_t now) {
    // The LEFT JOIN keeps sessions of players who have no shard row, and COALESCE gives those
    // shard 0. An inner join would make their tickets look unknown.
    auto rows = c_.query(
        "SELECT s.player_id, s.expires, COALESCE(p.shard, 0) FROM sessions s"
        " LEFT JOIN player_shards p ON p.player_id = s.player_id"
        " WHERE s.ticket_hash = $1 AND s.expires > $2",
        {ticketHash, now});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<SessionRow>{};
    const Row& r = rows->front();
    return std::optional<SessionRow>(
        SessionRow{r.text(0), r.integer(1), static_cast<int>(r.integer(2))});
}

Result<int> Repository::playerShard(const std::string& player) {
    auto rows = c_.query("SELECT shard FROM player_shards WHERE player_id = $1", {player});
    if (!rows)
        return rows.error();
    // No row means shard 0, which placePlayer relies on when it skips recording that shard.
    if (rows->empty() || rows->front().isNull(0))
        return 0;
    return static_cast<int>(rows->front().integer(0));
}

// A plain INSERT without a conflict clause: it records a first placement and does not move a
// player. placePlayer calls it just for newly created players.
Status Repository::setPlayerShard(const std::string& player, int shard) {
    return done(c_.query("INSERT INTO player_shards (player_id, shard) VALUES ($1, $2)",
                         {player, static_cast<std::int64_t>(shard)}));
}

Result<std::optional<AccountRow>> Repository::account(const std::string& name) {
    auto rows = c_.query(
        "SELECT id, password_hash, failures, locked_until FROM accounts WHERE name = $1", {name});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<AccountRow>{};
    const Row& r = rows->front();
    // Columns are read by position, so the SELECT list and this initializer have to change
    // together.
    return std::optional<AccountRow>(AccountRow{r.text(0), r.text(1), r.integer(2), r.integer(3)});
}

// A new account starts with no failures and no lock, the same state that clearFailures restores.
Status Repository::addAccount(const std::string& id, const std::string& name,
                              const std::string& hash, std::int64_t now) {
    return done(
        c_.query("INSERT INTO accounts (id, name, password_hash, failures, locked_until, created)"
                 " VALUES ($1, $2, $3, 0, 0, $4)",
                 {id, name, hash, now}));
}

// Counting and reading back happen in one statement, so two failed attempts at the same time are
// both counted: from 3, one gets 4 and the other 5. A separate read and write could lose one.
Result<std::int64_t> Repository::countFailure(const std::string& accountId) {
    auto rows =
        c_.query("UPDATE accounts SET failures = failures + 1 WHERE id = $1 RETURNING failures",
                 {accountId});
    if (!rows)
        return rows.error();
    // The UPDATE matched nothing, so the account row is gone; that is reported as a storage error
    // rather than as a count of 0.
    if (rows->empty())
        return Error{kStorageError, "account vanished"};
    return rows->front().integer(0);
}

// Leaves the failure count alone; clearFailures resets both columns.
Status Repository::setLock(const std::string& accountId, std::int64_t lockedUntil) {
    return done(
        c_.query("UPDATE accounts SET locked_until = $2 WHERE id = $1", {accountId, lockedUntil}));
}

Status Repository::clearFailures(const std::string& accountId) {
    return done(
        c_.query("UPDATE accounts SET failures = 0, locked_until = 0 WHERE id = $1", {accountId}));
}

// Stores the digest of the code, so takeAuthCode has to be given a digest made the same way.
Status Repository::addAuthCode(const std::string& codeHash, const std::string& accountId,
                               std::int64_t expires) {
    return done(
        c_.query("INSERT INTO auth_codes (code_hash, account_id, expires) VALUES ($1, $2, $3)",
                 {codeHash, accountId, expires}));
}

// Deletes the code and reads it in the same statement, so of two requests with the same code just
// one gets the account. The deletion lasts only if the caller's transaction commits.
Result<std::optional<std::string>> Repository::takeAuthCode(const std::string& codeHash,
                                                            std::int64_t now) {
    auto rows = c_.query(
        "DELETE FROM auth_codes WHERE code_hash = $1 RETURNING account_id, expires", {codeHash});
    if (!rows)
        return rows.error();
    // An expired code has been deleted as well, and is reported like an unknown one. A code whose
    // expiry equals `now` counts as expired.
    if (rows->empty() || rows->front().integer(1) <= now)
        return std::optional<std::string>{};
    return std::optional<std::string>(rows->front().text(0));
}

// The lookup is by account and title together, so one account can have a separate player in each
// title.
Result<std::optional<std::string>> Repository::accountPlayer(const std::string& accountId,
                                                             const std::string& title) {
    return firstText(
        c_.query("SELECT player_id FROM account_players WHERE account_id = $1 AND title_id = $2",
                 {accountId, title}));
}

// The reverse of accountPlayer; empty for a player without a linked account, such as one made by a
// device login.
Result<std::optional<std::string>> Repository::playerAccount(const std::string& player) {
    return firstText(
        c_.query("SELECT account_id FROM account_players WHERE player_id = $1", {player}));
}

Status Repository::linkAccount(const std::string& accountId, const std::string& title,
                               const std::string& player) {
    return done(c_.query(
        "INSERT INTO account_players (account_id, title_id, player_id) VALUES ($1, $2, $3)",
        {accountId, title, player}));
}

// Without values, an empty string takes the place of the value column. Column positions stay the
// same, so one loop reads both forms while the stored texts are not fetched. Ordering by name
// keeps the result order steady.
Result<std::vector<StoredValue>> Repository::userData(const std::string& player, bool withValues) {
    auto rows = c_.query(withValues ? "SELECT name, value, version, seq, updated FROM user_data"
                                      " WHERE player_id = $1 ORDER BY name"
                                    : "SELECT name, '', version, seq, updated FROM user_data"
                                      " WHERE player_id = $1 ORDER BY name",
                         {player});
    if (!rows)
        return rows.error();
    std::vector<StoredValue> out;
    out.reserve(rows->size());
    for (const Row& r : *rows) {
        StoredValue v{r.text(0), r.text(1), r.integer(2), std::nullopt, r.integer(4)};
        // seq may be NULL in the table; the field then stays empty, which differs from a sequence
        // of 0.
        if (!r.isNull(3))
            v.seq = r.integer(3);
        out.push_back(std::move(v));
    }
    return out;
}

Result<std::optional<StoredValue>> Repository::userValue(const std::string& player,
                                                         const std::string& name) {
    auto rows = c_.query(
        "SELECT name, value, version, seq, updated FROM user_data WHERE player_id = $1 AND name = "
        "$2",
        {player, name});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<StoredValue>{};
    const Row& r = rows->front();
    StoredValue v{r.text(0), r.text(1), r.integer(2), std::nullopt, r.integer(4)};
    if (!r.isNull(3))
        v.seq = r.integer(3);
    return std::optional<StoredValue>(std::move(v));
}

// Writes the row as given, without comparing it to what is stored. The caller supplies the
// version, and an empty seq replaces a stored one with NULL. replaceNewerUserValue is the form
// that checks the sequence.
Status Repository::putUserValue(const std::string& player, const StoredValue& v) {
    return done(
        c_.query("INSERT INTO user_data (player_id, name, value, version, seq, updated)"
                 " VALUES ($1, $2, $3, $4, $5, $6)"
                 " ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value,"
                 " version = excluded.version, seq = excluded.seq, updated = excluded.updated",
                 {player, v.name, v.value, v.version, optionalInt(v.seq), v.updated}));
}

// Returns the new version if the row was changed. With version 2 and seq 5 stored, seq 6 gives
// version 3; seq 5 changes nothing; and a call without seq also gives version 3 but keeps the
// stored 5.
Result<std::optional<std::int64_t>> Repository::replaceNewerUserValue(
    const std::string& player, const std::string& name, const std::string& value,
    std::optional<std::int64_t> seq, std::int64_t now) {
    // The sequence test is part of the statement, so a concurrent write of the same key (which
    // holds the row until it commits) is tested against what it stored.
    auto rows = c_.query(
        "UPDATE user_data SET value = $3, version = version + 1,"
        " seq = COALESCE(CAST($4 AS BIGINT), seq), updated = $5"
        " WHERE player_id = $1 AND name = $2"
        " AND (CAST($4 AS BIGINT) IS NULL OR seq IS NULL OR seq < CAST($4 AS BIGINT))"
        " RETURNING version",
        {player, name, value, optionalInt(seq), now});
    if (!rows)
        return rows.error();
    // Either the key does not exist yet or its stored sequence is not older. The caller has to
    // find out which if it matters, since this method does not insert.
    if (rows->empty())
        return std::optional<std::int64_t>{};
    return std::optional<std::int64_t>(rows->front().integer(0));
}

Result<std::optional<std::int64_t>> Repository::record(const std::string& player,
                                                       const std::string& name) {
    auto rows = c_.query("SELECT value FROM server_records WHERE player_id = $1 AND name = $2",
                         {player, name});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<std::int64_t>{};
    return std::optional<std::int64_t>(rows->front().integer(0));
}

// Replaces an existing value whatever it was; any comparison with the old one is up to the caller.
Status Repository::putRecord(const std::string& player, const std::string& name, std::int64_t value,
                             std::int64_t now) {
    return done(c_.query(
        "INSERT INTO server_records (player_id, name, value, updated) VALUES ($1, $2, $3, $4)"
        " ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, updated = "
        "excluded.updated",
        {player, name, value, now}));
}

// Stores `now`, in milliseconds, as the record's value unless the last stored time is too recent.
// Both times are cut to whole seconds first: with 10900 stored and a cooldown of 5, 10 + 5 <= 15
// lets 15000 through, while 14999 is refused. A first use has no row to conflict with and is
// inserted at once.
Result<bool> Repository::putRecordAfterCooldown(const std::string& player, const std::string& name,
                                                std::int64_t now, std::int64_t cooldownSeconds) {
    auto r = c_.query(
        "INSERT INTO server_records (player_id, name, value, updated) VALUES ($1, $2, $3, $3)"
        " ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, updated = "
        "excluded.updated WHERE server_records.value / 1000 + $4 <= excluded.value / 1000",
        {player, name, now, cooldownSeconds});
    if (!r)
        return r.error();
    // No changed row means the cooldown is still running. The stored time stays as it was, so
    // refused attempts do not lengthen the wait.
    return c_.changes() > 0;
}

}  // namespace catcorp::server
