#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catcorp/server/result.h"

namespace catcorp::server {

// Limits on what one player may store and send. Over a limit, a request is refused whole.
struct Limits {
    std::size_t maxKeyLength = 64;               // user-data key: 1..64 of [A-Za-z0-9_-]
    std::size_t maxValueBytes = 256 * 1024;      // one user-data text
    std::size_t maxKeys = 64;                    // keys stored per player
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  // one request body (JSON escaping inflates texts)
    std::size_t maxJsonDepth = 32;               // nesting of arrays/objects in a request body
    std::size_t maxEventsPerRequest = 100;       // analytics events in one POST /v1/events
    std::size_t maxNameLength = 64;              // account names, event names, function names
    std::size_t maxTextField = 256;              // device id, OS, model, title id, password
    int signinFailuresBeforeLock = 5;  // failed account sign-ins before the name is locked
    int signinLockSeconds = 60;        // first lock; doubles with every further failure
};

// How an acknowledged write survives a crash of the SQLite back end.
enum class Durability {
    Full,    // every commit is synced to disk: survives power loss
    Normal,  // WAL is synced at checkpoints: survives a killed process, not a power cut
};

struct Settings {
    // Title ids the game may log in to. Any other title id is refused.
    std::string productionTitleId = "CATCORP";
    std::string testTitleId = "CATCORP-TEST";

    // Game version the server expects; a different installed version is told to update.
    int versionCode = 3;
    // While true, "onLoginSuccess" reports maintenance (serverStatus 0).
    bool maintenance = false;
    // End of maintenance in ms since 1970 (0 = not announced).
    std::int64_t maintenanceCompleteTime = 0;

    // Session tickets expire this long after the login that issued them.
    std::int64_t sessionLifetimeSeconds = 24 * 3600;
    // Account sign-in codes are valid this long, and only once.
    std::int64_t authCodeLifetimeSeconds = 300;
    // Cool-down after a coin collection.
    std::int64_t collectCooldownSeconds = 60;

    Limits limits;

    // Password hashing cost (libsodium crypto_pwhash). 0 = libsodium's "interactive" defaults.
    // Tests lower these to the minimum to stay fast.
    unsigned long long pwhashOpsLimit = 0;
    std::size_t pwhashMemLimit = 0;

    // Network (HttpServer / catcorp-server only).
    std::string listenAddress = "127.0.0.1";
    int listenPort = 8080;  // 0 = any free port (HttpServer::port() tells which)
    // Threads that serve the connections (reading requests, writing answers). Any number of
    // open connections share them; none of them ever waits on the database. 0 = one per core
    // (2 to 64): reads answered from memory keep every loop busy, as a static file server's
    // workers are.
    int httpThreads = 0;
    // Threads that run the requests waiting on the database (reads, PostgreSQL round trips,
    // account sign-ins) for the HTTP server. SQLite saves run on its writer thread instead.
    int workerThreads = 32;
    // Open connections at most; beyond it new ones wait in the listen queue until one closes.
    int maxConnections = 50000;
    // A request's headers must arrive whole within this long of its first byte, its body within
    // bodyTimeoutSeconds of the headers; a slower one is closed.
    int headerTimeoutSeconds = 10;
    int bodyTimeoutSeconds = 30;
    // A kept-alive connection with no request for this long is closed.
    int idleTimeoutSeconds = 60;

    // Storage: when databaseUrl is set (postgresql://...), PostgreSQL is used; otherwise the
    // SQLite file "catcorp.sqlite3" in dataDir (and its shards, below).
    std::string dataDir = ".";
    std::string databaseUrl;
    // Connections kept open: SQLite readers beside the one writer, or PostgreSQL connections.
    // 0 = 8 for SQLite, 32 for PostgreSQL (where every request holds one for its round trips).
    int poolSize = 0;
    Durability durability = Durability::Full;
    int busyTimeoutMs = 5000;
    // SQLite only: the players' progress (their documents and the server's timers) is spread
    // over this many files, each with a writer of its own, so that several commits are synced
    // at once. catcorp.sqlite3 keeps the logins, sessions and accounts and is the first of them;
    // the others are catcorp-1.sqlite3 and on. A player stays in the file first given, whatever
    // this becomes later; 1 is a single file.
    int sqliteShards = 1;

    // Milliseconds since 1970-01-01 00:00 UTC. Defaults to the system clock; tests inject a
    // manual clock. Must be safe to call from any thread.
    std::function<std::int64_t()> clock;

    // One line per request goes here (player id, method, path, status, duration). Never a
    // ticket, password or body. Empty = no request log.
    std::function<void(const std::string&)> log;
};

// Splits "ADDRESS:PORT" (port 0..65535); false when it is not of that form.
bool parseListenAddress(const std::string& text, std::string& address, int& port);

// The system clock in ms since 1970.
std::int64_t systemClockMs();

// Reads settings from a JSON config file over `base`. Unknown keys are an error, so that a
// misspelt setting is not silently ignored.
Result<Settings> loadSettingsFile(const std::string& path, Settings base);

}  // namespace catcorp::server
