// Flood of held connections against a catcorp-server: opens --idle connections that send
// nothing and --slow connections that send a request's headers a line at a time (one line every
// --trickle seconds, never finishing), keeps them open, and meanwhile times fresh clients that
// connect, log in and save (--samples of them, one after another). Prints how many of the
// flood's connections were still open at the end and the server's resident memory (--pid).
// Loopback only; bounded in connections and time; stops by itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include "flag_pairs.h"
#include "platform/backend/http_connection.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int port = 0;
    int idle = 10000;
    int slow = 1000;
    int samples = 20;
    double trickle = 3;   // seconds between the slow connections' header lines
    double seconds = 20;  // how long the flood is held at most
    int pid = 0;          // the server's, for its memory
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: catcorp-floodgen --port N [--idle 10000] [--slow 1000] "
                 "[--samples 20] [--trickle 3] [--seconds 20] [--pid SERVER_PID]\n",
                 why);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    readFlagPairs(argc, argv, usage, [&](const std::string& a, const std::string& v) {
        if (a == "--port")
            o.port = std::stoi(v);
        else if (a == "--idle")
            o.idle = std::stoi(v);
        else if (a == "--slow")
            o.slow = std::stoi(v);
        else if (a == "--samples")
            o.samples = std::stoi(v);
        else if (a == "--trickle")
            o.trickle = std::stod(v);
        else if (a == "--seconds")
            o.seconds = std::stod(v);
        else if (a == "--pid")
            o.pid = std::stoi(v);
        else
            return false;
        return true;
    });
    if (o.port <= 0 || o.idle < 0 || o.slow < 0 || o.idle + o.slow > 60000)
        usage("a port, and at most 60000 connections");
    if (o.seconds <= 0 || o.seconds > 120 || o.samples < 1 || o.samples > 1000)
        usage("seconds in (0, 120], samples 1..1000");
    return o;
}

int connectLoopback(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Closed by the server: readable with nothing to read.
bool closedByPeer(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

long residentKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// A fresh player: connect, log in, save. Milliseconds, or -1 when it failed.
double freshPlayer(int port, int n) {
    const auto start = Clock::now();
    catcorp::backend::HttpConnection c("127.0.0.1", std::to_string(port), false,
                                       {std::chrono::seconds(10), std::chrono::seconds(10)});
    nlohmann::json login = {
        {"titleId", "CATCORP"},
        {"deviceId", "floodgen-fresh-" + std::to_string(n) + "-" + std::to_string(::getpid())},
        {"create", true}};
    auto in = c.post("/v1/login/device", login.dump());
    if (!in || in.status != 200)
        return -1;
    auto ticket = nlohmann::json::parse(in.body)["sessionTicket"].get<std::string>();
    auto saved = c.post("/v1/userdata", R"({"data":{"AllData":"[{\"CompanyLevel\":3}]"}})",
                        {{"Authorization", "Bearer " + ticket}});
    if (!saved || saved.status != 200)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const long rssBefore = o.pid ? residentKb(o.pid) : -1;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(o.seconds));
    std::vector<int> idle, slow;
    int refused = 0;
    for (int i = 0; i < o.idle; ++i) {
        int fd = connectLoopback(o.port);
        fd >= 0 ? idle.push_back(fd) : void(++refused);
    }
    for (int i = 0; i < o.slow; ++i) {
        int fd = connectLoopback(o.port);
        if (fd < 0) {
            ++refused;
            continue;
        }
        const std::string first = "POST /v1/userdata HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ::send(fd, first.data(), first.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    std::printf("flood: %zu idle and %zu slow-header connections open (%d refused)\n", idle.size(),
                slow.size(), refused);

    // The slow ones send one more header line now and then; the fresh players come meanwhile.
    std::thread trickler([&] {
        int line = 0;
        auto next = Clock::now();
        while (Clock::now() < end) {
            if (Clock::now() >= next) {
                const std::string h = "X-Slow-" + std::to_string(line++) + ": 1\r\n";
                for (int fd : slow)
                    ::send(fd, h.data(), h.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                next += std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(o.trickle));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::vector<double> ms;
    int failed = 0;
    // Spread over the first half of the flood, so that they meet the slow connections both
    // before and after the header deadline.
    const auto spacing = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(o.seconds / 2 / o.samples));
    for (int i = 0; i < o.samples && Clock::now() < end; ++i) {
        double t = freshPlayer(o.port, i);
        t < 0 ? void(++failed) : ms.push_back(t);
        std::this_thread::sleep_for(spacing);
    }
    const long rssHeld = o.pid ? residentKb(o.pid) : -1;
    trickler.join();
    int idleOpen = 0, slowOpen = 0;
    for (int fd : idle)
        idleOpen += !closedByPeer(fd);
    for (int fd : slow)
        slowOpen += !closedByPeer(fd);
    for (int fd : idle)
        ::close(fd);
    for (int fd : slow)
        ::close(fd);

    std::sort(ms.begin(), ms.end());
    auto at = [&](double p) {
        return ms.empty() ? 0.0
                          : ms[std::min(ms.size() - 1,
                                        static_cast<std::size_t>(p * (ms.size() - 1) + 0.5))];
    };
    std::printf(
        "RESULT idle=%zu slow=%zu fresh=%zu failed=%d fresh_p50_ms=%.2f fresh_max_ms=%.2f "
        "idle_open_at_end=%d slow_open_at_end=%d rss_before_kb=%ld rss_held_kb=%ld\n",
        idle.size(), slow.size(), ms.size(), failed, at(0.5), ms.empty() ? 0.0 : ms.back(),
        idleOpen, slowOpen, rssBefore, rssHeld);
    return failed == 0 && !ms.empty() ? 0 : 1;
}
