// How long this disk takes to make a small write durable: each of --files threads keeps its own
// file and, for --seconds, writes 4 KiB and calls fdatasync, over and over. "overwrite" writes
// over blocks the file already has (a journal that is reused, as SQLite's is after a
// checkpoint); "append" grows the file (each sync also commits the new size). Every save the
// server acknowledges waits for one such sync, so these figures bound the save path: a client
// that waits for its answer before the next save cannot be answered faster than the sync.
//   catcorp-syncprobe --dir DIR [--files 1] [--seconds 2] [--mode overwrite|append]
// Prints "RESULT mode=... files=N syncs_per_s=... sync_us=..." (sync_us: the mean of one sync).

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "flag_pairs.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kBlock = 4096;
constexpr std::size_t kReused = 1024;  // blocks of an overwritten file (4 MiB, a full journal)

struct Options {
    std::string dir;
    int files = 1;
    double seconds = 2;
    bool append = false;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: catcorp-syncprobe --dir DIR [--files 1] [--seconds 2] "
                 "[--mode overwrite|append]\n",
                 why);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    readFlagPairs(argc, argv, usage, [&](const std::string& a, const std::string& v) {
        if (a == "--dir")
            o.dir = v;
        else if (a == "--files")
            o.files = std::atoi(v.c_str());
        else if (a == "--seconds")
            o.seconds = std::atof(v.c_str());
        else if (a == "--mode" && (v == "overwrite" || v == "append"))
            o.append = v == "append";
        else
            return false;
        return true;
    });
    if (o.dir.empty() || o.files < 1 || o.files > 64 || o.seconds <= 0)
        usage("--dir is needed; --files 1 to 64; --seconds above 0");
    return o;
}

struct Outcome {
    long syncs = 0;
    double busySeconds = 0;
    std::string failure;
};

// One file's loop; the file is removed when done.
void probe(const Options& o, int index, Outcome& out) {
    std::string path = o.dir + "/syncprobe-" + std::to_string(index) + ".dat";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        out.failure = path + ": " + std::strerror(errno);
        return;
    }
    std::vector<char> block(kBlock, 'x');
    bool ok = true;
    if (!o.append) {
        for (std::size_t b = 0; b < kReused && ok; ++b)
            ok = ::pwrite(fd, block.data(), kBlock, static_cast<off_t>(b * kBlock)) ==
                 static_cast<ssize_t>(kBlock);
        ok = ok && ::fsync(fd) == 0;
    }
    auto start = Clock::now();
    auto until = start + std::chrono::duration<double>(o.seconds);
    std::size_t next = 0;
    while (ok && Clock::now() < until) {
        std::size_t at = o.append ? next : next % kReused;
        ok = ::pwrite(fd, block.data(), kBlock, static_cast<off_t>(at * kBlock)) ==
                 static_cast<ssize_t>(kBlock) &&
             ::fdatasync(fd) == 0;
        ++next;
        if (ok)
            ++out.syncs;
    }
    out.busySeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok)
        out.failure = path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    std::vector<Outcome> outcomes(static_cast<std::size_t>(o.files));
    std::vector<std::thread> threads;
    for (int i = 0; i < o.files; ++i)
        threads.emplace_back(probe, std::cref(o), i,
                             std::ref(outcomes[static_cast<std::size_t>(i)]));
    for (auto& t : threads)
        t.join();
    long syncs = 0;
    double busy = 0;
    for (const auto& r : outcomes) {
        if (!r.failure.empty()) {
            std::fprintf(stderr, "catcorp-syncprobe: %s\n", r.failure.c_str());
            return 1;
        }
        syncs += r.syncs;
        busy += r.busySeconds;
    }
    if (syncs == 0) {
        std::fprintf(stderr, "catcorp-syncprobe: no sync finished in %.1f s\n", o.seconds);
        return 1;
    }
    // Every thread syncs one after another, so a sync's mean time is its thread's time over
    // its count; the threads' counts add up to what the disk does at once.
    double perSyncUs = busy / static_cast<double>(syncs) * 1e6;
    double wall = busy / o.files;
    std::printf("RESULT mode=%s files=%d syncs_per_s=%.0f sync_us=%.1f\n",
                o.append ? "append" : "overwrite", o.files, static_cast<double>(syncs) / wall,
                perSyncUs);
    return 0;
}
