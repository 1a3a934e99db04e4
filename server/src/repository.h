#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage.h"

namespace catcorp::server {

struct StoredValue {
    std::string name;
    std::string value;
    std::int64_t version = 0;
    std::optional<std::int64_t> seq;
    std::int64_t updated = 0;
};

struct AccountRow {
    std::string id;
    std::string passwordHash;
    std::int64_t failures = 0;
    std::int64_t lockedUntil = 0;
};

// The queries of the service, written once for both back ends. Every value is a bound
// parameter. Each call runs inside the caller's transaction.
class Repository {
  public:
    explicit Repository(Connection& c) : c_(c) {}

    // Serialises concurrent write transactions of one player (PostgreSQL advisory lock; SQLite
    // already runs one writer at a time).
    Status lockPlayer(const std::string& player);

    Result<std::optional<std::string>> deviceOwner(const std::string& title,
                                                   const std::string& device);
    Result<std::string> createPlayer(const std::string& title, std::int64_t now);
    Status addDevice(const std::string& title, const std::string& device, const std::string& player,
                     const std::string& os, const std::string& model);
    Status updateDevice(const std::string& title, const std::string& device, const std::string& os,
                        const std::string& model);
    Result<std::optional<std::string>> playerTitle(const std::string& player);
    // Sets the login time and returns the previous one (nothing on the first login).
    Result<std::optional<std::int64_t>> touchLogin(const std::string& player, std::int64_t now);

    Status addSession(const std::string& ticketHash, const std::string& player,
                      std::int64_t expires);
    Status dropExpiredSessions(const std::string& player, std::int64_t now);
    struct SessionRow {
        std::string player;
        std::int64_t expires = 0;
        int shard = 0;
    };
    Result<std::optional<SessionRow>> sessionPlayer(const std::string& ticketHash,
                                                    std::int64_t now);

    // The shard of a player's progress (0 when none is recorded).
    Result<int> playerShard(const std::string& player);
    Status setPlayerShard(const std::string& player, int shard);

    Result<std::optional<AccountRow>> account(const std::string& name);
    Status addAccount(const std::string& id, const std::string& name, const std::string& hash,
                      std::int64_t now);
    // Counts one more failed sign-in and returns the new count.
    Result<std::int64_t> countFailure(const std::string& accountId);
    Status setLock(const std::string& accountId, std::int64_t lockedUntil);
    Status clearFailures(const std::string& accountId);

    Status addAuthCode(const std::string& codeHash, const std::string& accountId,
                       std::int64_t expires);
    // Removes the code (it works once) and returns its account when it had not expired.
    Result<std::optional<std::string>> takeAuthCode(const std::string& codeHash, std::int64_t now);

    Result<std::optional<std::string>> accountPlayer(const std::string& accountId,
                                                     const std::string& title);
    Result<std::optional<std::string>> playerAccount(const std::string& player);
    Status linkAccount(const std::string& accountId, const std::string& title,
                       const std::string& player);

    Result<std::vector<StoredValue>> userData(const std::string& player, bool withValues);
    Result<std::optional<StoredValue>> userValue(const std::string& player,
                                                 const std::string& name);
    Status putUserValue(const std::string& player, const StoredValue& v);
    // Rewrites a stored key in one statement when the write is newer than the stored one (no
    // `seq`, or one above the stored `seq`), and returns the new version; nothing when the key
    // is not stored or the stored text is newer.
    Result<std::optional<std::int64_t>> replaceNewerUserValue(const std::string& player,
                                                              const std::string& name,
                                                              const std::string& value,
                                                              std::optional<std::int64_t> seq,
                                                              std::int64_t now);

    Result<std::optional<std::int64_t>> record(const std::string& player, const std::string& name);
    Status putRecord(const std::string& player, const std::string& name, std::int64_t value,
                     std::int64_t now);
    // Sets a time record to `now` only when the span of `cooldownSeconds` begun at its stored
    // time is over (whole seconds, as remainingSeconds counts), in one statement: two racing
    // calls cannot both find it over. False when it was not over and nothing changed.
    Result<bool> putRecordAfterCooldown(const std::string& player, const std::string& name,
                                        std::int64_t now, std::int64_t cooldownSeconds);

  private:
    Connection& c_;
};

}  // namespace catcorp::server
