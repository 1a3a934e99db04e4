#include <algorithm>
#include <filesystem>

#include "api.h"

namespace catcorp::server {

Result<std::vector<std::unique_ptr<Storage>>> openProgressShards(const Settings& settings,
                                                                 Storage& directory) {
    std::vector<std::unique_ptr<Storage>> shards;
    if (!settings.databaseUrl.empty())
        return shards;
    // A shard that holds players must still be there: opening it anew would make them start
    // over. Refused with the file's name instead.
    std::vector<std::int64_t> placed;
    Status listed = directory.transaction(TxMode::Read, [&](Connection& c) -> Status {
        auto rows = c.query("SELECT DISTINCT shard FROM player_shards");
        if (!rows)
            return rows.error();
        placed.clear();
        for (const auto& row : *rows)
            placed.push_back(row.integer(0));
        return ok();
    });
    if (!listed)
        return listed.error();
    for (std::int64_t shard : placed) {
        if (shard <= 0 || shard > 64)
            continue;
        auto file =
            std::filesystem::path(settings.dataDir) / sqliteShardFile(static_cast<int>(shard));
        std::error_code ec;
        if (!std::filesystem::exists(file, ec))
            return Error{kStorageError, file.string() +
                                            " is missing: the progress of players is kept there "
                                            "(restore it from a backup)"};
    }
    // Every shard file already there is opened, even beyond the configured count: its players
    // were placed there and are served from it.
    int count = std::max(std::max(settings.sqliteShards, 1), existingSqliteShards(settings) + 1);
    for (int i = 1; i < count; ++i) {
        auto shard = openSqliteShard(settings, i);
        if (!shard)
            return shard.error();
        shards.push_back(std::move(shard).value());
    }
    return shards;
}

int Backend::shardForNewPlayer(const std::string& player) const {
    if (shards.empty() || settings.sqliteShards <= 1)
        return 0;
    // FNV-1a: the same on every build and machine, so the placement could be recomputed.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char ch : player) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    auto count = static_cast<std::uint64_t>(
        std::min<std::size_t>(static_cast<std::size_t>(settings.sqliteShards), shards.size() + 1));
    return static_cast<int>(h % count);
}

}  // namespace catcorp::server
