// A storm of saves from many players while the real server process is killed (SIGKILL) and
// started again, several times. Afterwards every save the server acknowledged must be there,
// and no document may be torn: each text carries a hash of itself.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend_test_support.h"
#include "platform/backend/client.h"
#include "platform/backend/http_transport.h"

namespace catcorp::backend {
namespace {

using namespace testing;
using namespace std::chrono_literals;

std::string fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// "<n>|<filler>|<hash of the part before>"
std::string sealed(int n, const std::string& filler) {
    std::string body = std::to_string(n) + "|" + filler;
    return body + "|" + fnv1a(body);
}

// The save number of a sealed text, or -1 when the text is torn or not ours.
int unseal(const std::string& text) {
    auto bar = text.rfind('|');
    if (bar == std::string::npos)
        return -1;
    std::string body = text.substr(0, bar);
    if (fnv1a(body) != text.substr(bar + 1))
        return -1;
    return std::stoi(body.substr(0, body.find('|')));
}

int freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class ServerProcess {
  public:
    ServerProcess(std::string exe, std::string dataDir, int port)
        : exe_(std::move(exe)), dataDir_(std::move(dataDir)), port_(port) {}
    ~ServerProcess() { kill(); }

    bool start() {
        const std::string listen = "127.0.0.1:" + std::to_string(port_);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls between fork and exec: other threads are running.
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(exe_.c_str(), exe_.c_str(), "--listen", listen.c_str(), "--data-dir",
                    dataDir_.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        httplib::Client probe("127.0.0.1", port_);
        probe.set_connection_timeout(0, 100'000);
        for (int i = 0; i < 500; ++i) {
            if (auto r = probe.Get("/healthz"); r && r->status == 200)
                return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    std::string exe_;
    std::string dataDir_;
    int port_;
    pid_t pid_ = -1;
};

// One player's game: its own loop queue, client and record of what was acknowledged.
struct Player {
    std::string deviceId;
    MainThreadQueue queue;
    std::unique_ptr<Client> client;
    std::map<std::string, int> acknowledged;  // key -> highest save number acknowledged
    std::map<std::string, int> sent;          // key -> highest save number sent
    int errors = 0;
};

TEST(ServerKill, AcknowledgedSavesSurviveKillsAndNoneIsTorn) {
    const std::string exe = std::string(CATCORP_BINARY_DIR) + "/server/catcorp-server";
    if (!std::filesystem::exists(exe))
        GTEST_SKIP() << "no server executable at " << exe;
    TempDir dir;
    const int port = freeLoopbackPort();
    ServerProcess server(exe, dir.str(), port);
    ASSERT_TRUE(server.start());

    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    const std::vector<std::string> keys = {"AllData", "CatData", "KakaoData"};
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 12; ++i) {
        auto p = std::make_unique<Player>();
        p->deviceId = "storm-" + std::to_string(i);
        ClientOptions options;
        // One connection each: with the reader, fewer than the server's 16 HTTP threads, which a
        // kept-alive connection holds while it lasts.
        options.workers = 1;
        options.backoff = {5ms, 100ms};
        options.seed = static_cast<std::uint64_t>(i) + 1;
        p->client = std::make_unique<Client>(
            std::make_shared<HttpTransport>(url, HttpOptions{500ms, 2000ms}), p->queue, options);
        Answer<LoginResult> login;
        p->client->loginWithDevice(device(p->deviceId), login.ok(), login.fail());
        ASSERT_TRUE(drainUntil(p->queue, [&] { return login.done(); }));
        ASSERT_TRUE(login.value);
        players.push_back(std::move(p));
    }

    std::atomic<bool> stop{false};
    std::vector<std::thread> games;
    for (auto& owned : players) {
        games.emplace_back([&stop, &keys, p = owned.get()] {
            std::mt19937 random(std::hash<std::string>{}(p->deviceId));
            int n = 0;
            while (!stop) {
                const std::string& key = keys[static_cast<std::size_t>(n) % keys.size()];
                // Texts from a few bytes to tens of kilobytes, so a torn write would show.
                std::string filler(random() % 40000, static_cast<char>('a' + random() % 26));
                const int number = n++;
                p->sent[key] = number;
                p->client->writeUserData(
                    key, sealed(number, filler),
                    [p, key, number](const WriteResult&) {
                        int& best = p->acknowledged[key];
                        best = std::max(best, number);
                    },
                    [p](const Error&) { ++p->errors; });
                p->queue.drain();
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    // The storm stops while the server is down after its last kill: from then on no save can
    // be acknowledged, so what was acknowledged must be on disk when it comes back.
    const int kills = 4;
    std::map<std::string, std::map<std::string, int>> acknowledged;
    for (int kill = 1; kill <= kills; ++kill) {
        std::this_thread::sleep_for(400ms);
        server.kill();
        if (kill == kills) {
            stop = true;
            for (auto& t : games)
                t.join();
            for (auto& p : players) {
                p->queue.drain();
                acknowledged[p->deviceId] = p->acknowledged;
            }
        }
        std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(server.start()) << "restart " << kill;
    }

    const std::string reader = "http://127.0.0.1:" + std::to_string(port);
    auto readBack = [&](const Player& p) {
        MainThreadQueue queue;
        Client client(std::make_shared<HttpTransport>(reader), queue);
        Answer<LoginResult> login;
        client.loginWithDevice(device(p.deviceId), login.ok(), login.fail());
        EXPECT_TRUE(drainUntil(queue, [&] { return login.done(); }));
        EXPECT_TRUE(login.value);
        auto data = await<UserData>(
            queue, [&](auto& ans) { client.readAllUserData(ans.ok(), ans.fail()); });
        std::map<std::string, int> numbers;
        if (!data.value)
            return numbers;
        for (const auto& [key, record] : data.value->records) {
            numbers[key] = unseal(record.value);
            EXPECT_GE(numbers[key], 0) << p.deviceId << " " << key << " is torn";
        }
        return numbers;
    };

    int checked = 0;
    for (auto& p : players) {
        SCOPED_TRACE(p->deviceId);
        const auto stored = readBack(*p);
        for (const auto& [key, best] : acknowledged[p->deviceId]) {
            ASSERT_EQ(stored.count(key), 1u) << key;
            EXPECT_GE(stored.at(key), best) << key << ": an acknowledged save was lost";
            EXPECT_LE(stored.at(key), p->sent[key]) << key;
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(players.size() * keys.size()));

    // The saves still waiting in the clients go through now that the server is back: in the
    // end the last text of every key is the one kept.
    for (auto& p : players) {
        SCOPED_TRACE(p->deviceId);
        EXPECT_TRUE(p->client->flush(15s));
        p->queue.drain();
        EXPECT_EQ(p->errors, 0);
        const auto stored = readBack(*p);
        for (const auto& key : keys)
            EXPECT_EQ(stored.count(key) ? stored.at(key) : -2, p->sent[key]) << key;
    }
}

}  // namespace
}  // namespace catcorp::backend
