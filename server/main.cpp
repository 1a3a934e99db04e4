// catcorp-server: the game backend as a stand-alone HTTP service.
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "catcorp/server/http_server.h"
#include "catcorp/server/service.h"

using namespace catcorp::server;

namespace {

const char* const kHelp =
    "usage: catcorp-server [options]\n"
    "  --listen ADDRESS:PORT  where to listen (default 127.0.0.1:8080; port 0 picks a free one)\n"
    "  --data-dir DIR         keep the SQLite database catcorp.sqlite3 and its shards\n"
    "                         catcorp-N.sqlite3 in DIR (default .)\n"
    "  --db URL               use PostgreSQL at URL (postgresql://...) instead of SQLite\n"
    "  --config FILE          read settings from a JSON file (flags given after it win)\n"
    "  --port-file FILE       once listening, write the bound port to FILE\n"
    "  --quiet                no per-request log lines\n"
    "  --help                 this text\n"
    "Prints \"listening on ADDRESS:PORT\" on stdout once it accepts connections; request log\n"
    "lines go to stderr. SIGINT or SIGTERM stop it cleanly.\n";

bool parseListen(const std::string& text, Settings& s) {
    return parseListenAddress(text, s.listenAddress, s.listenPort);
}

int usageError(const std::string& message) {
    std::cerr << "catcorp-server: " << message << "\n" << kHelp;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // The server's players' progress is spread over several SQLite files by default, so that
    // several writers sync at once (docs/performance.md); a config file may say otherwise.
    settings.sqliteShards = 4;
    std::string portFile;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (arg == "--listen") {
            if (!value(v) || !parseListen(v, settings))
                return usageError("--listen needs ADDRESS:PORT");
        } else if (arg == "--data-dir") {
            if (!value(settings.dataDir))
                return usageError("--data-dir needs a folder");
        } else if (arg == "--db") {
            if (!value(settings.databaseUrl))
                return usageError("--db needs a PostgreSQL URL");
        } else if (arg == "--config") {
            if (!value(v))
                return usageError("--config needs a file");
            auto loaded = loadSettingsFile(v, settings);
            if (!loaded)
                return usageError(loaded.error().message);
            settings = std::move(loaded).value();
        } else if (arg == "--port-file") {
            if (!value(portFile))
                return usageError("--port-file needs a file");
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usageError("unknown option " + arg);
        }
    }

    // Signals are taken by sigwait below, never by a handler inside a request thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    // Requests are allocated on one thread and freed on another (a connection's loop, the
    // writer): with glibc's defaults the freed memory is handed back to the kernel and asked for
    // again all the time, and the page-table flushes that costs took the writer thread about
    // 40 % of the saves it could commit (docs/performance.md). Memory freed stays with the
    // process instead.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // Every open connection is a file descriptor: the soft limit (often 1024) would bound the
    // connections long before maxConnections does.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0)
            std::cerr << "catcorp-server: cannot raise the open-file limit: "
                      << std::strerror(errno) << "\n";
    }

    static std::mutex logMutex;
    if (!quiet)
        settings.log = [](const std::string& line) {
            std::lock_guard lock(logMutex);
            std::fprintf(stderr, "%s\n", line.c_str());
        };

    auto service = Service::open(settings);
    if (!service) {
        std::cerr << "catcorp-server: " << service.error().message << "\n";
        return 1;
    }
    HttpServer server(**service);
    Status started = server.start(settings.listenAddress, settings.listenPort);
    if (!started) {
        std::cerr << "catcorp-server: " << started.error().message << "\n";
        return 1;
    }
    if (!portFile.empty()) {
        // Written whole under a temporary name, so a reader never sees a half-written port.
        std::string tmp = portFile + ".tmp";
        {
            std::ofstream out(tmp);
            out << server.port() << "\n";
        }
        std::rename(tmp.c_str(), portFile.c_str());
    }
    std::printf("listening on %s:%d\n", settings.listenAddress.c_str(), server.port());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stopSignals, &sig);
    std::cerr << "catcorp-server: " << (sig == SIGTERM ? "SIGTERM" : "SIGINT") << ", stopping\n";
    server.stop();
    return 0;
}
