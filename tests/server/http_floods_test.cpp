// The HTTP layer under clients that hold connections open: idle, slow or busy ones must not keep
// a fresh player from logging in and saving, and the deadlines close the slow ones.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "catcorp/server/http_server.h"
#include "platform/backend/http_connection.h"
#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

using catcorp::backend::HttpConnection;

using Clock = std::chrono::steady_clock;

// A raw client socket on loopback, closed with the object.
class RawClient {
  public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    bool send(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // What arrives until the server closes or `deadline` passes; `closed` tells which.
    std::string receiveUntilClosed(Clock::duration deadline, bool& closed) {
        std::string got;
        closed = false;
        const auto end = Clock::now() + deadline;
        while (Clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (::poll(&p, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0)
                continue;
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closed = true;
                break;
            }
            got.append(buf, static_cast<std::size_t>(n));
        }
        return got;
    }

  private:
    int fd_ = -1;
    bool connected_ = false;
};

class HttpFloodTest : public ServiceTest {
  protected:
    void startServer(int headerSeconds = 10, int bodySeconds = 30, int idleSeconds = 60) {
        Settings s = baseSettings();
        s.headerTimeoutSeconds = headerSeconds;
        s.bodyTimeoutSeconds = bodySeconds;
        s.idleTimeoutSeconds = idleSeconds;
        s.httpThreads = 2;
        reopen(s);
        http = std::make_unique<HttpServer>(*service);
        ASSERT_TRUE(http->start("127.0.0.1", 0).ok());
    }
    void TearDown() override {
        if (http)
            http->stop();
        ServiceTest::TearDown();
    }

    // A player who has never connected logs in and saves, each answer within the client's
    // own deadline (the game gives up on a login after 10 s).
    void freshPlayerLogsInAndSaves(const std::string& device) {
        HttpConnection c("127.0.0.1", std::to_string(http->port()), false,
                         {std::chrono::seconds(5), std::chrono::seconds(5)});
        auto login =
            c.post("/v1/login/device",
                   json{{"titleId", "CATCORP"}, {"deviceId", device}, {"create", true}}.dump());
        ASSERT_TRUE(login) << "no answer to the login: " << login.error;
        ASSERT_EQ(login.status, 200) << login.body;
        std::string ticket = json::parse(login.body)["sessionTicket"];
        auto save = c.post("/v1/userdata", R"({"data":{"AllData":"[]"}})",
                           {{"Authorization", "Bearer " + ticket}});
        ASSERT_TRUE(save) << "no answer to the save: " << save.error;
        EXPECT_EQ(save.status, 200) << save.body;
    }

    std::unique_ptr<HttpServer> http;
};

struct Flood {
    const char* name;
    std::string opening;  // what each connection sends, and then nothing more
};

// More connections than the old server had threads (128), each stuck in its own way.
TEST_P(HttpFloodTest, HeldConnectionsDoNotKeepAFreshPlayerOut) {
    startServer();
    const std::string header = "POST /v1/userdata HTTP/1.1\r\nHost: x\r\n";
    const std::vector<Flood> floods = {
        {"idle", ""},
        {"slow header", header + "X-Slow: 1"},
        {"slow body", header + "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n{"},
        {"busy", "GET /v1/time HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    constexpr int kPerFlood = 150;
    std::vector<std::unique_ptr<RawClient>> held;
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.name);
        for (int i = 0; i < kPerFlood; ++i) {
            auto c = std::make_unique<RawClient>(http->port());
            ASSERT_TRUE(c->connected());
            if (!flood.opening.empty())
                ASSERT_TRUE(c->send(flood.opening));
            held.push_back(std::move(c));
        }
        freshPlayerLogsInAndSaves(std::string("fresh-") + flood.name);
    }
}

struct SlowClient {
    const char* name;
    std::string opening;
    std::string trickle;  // sent a byte at a time while the server lets the connection live
};

// Each deadline closes its kind of slow connection, however steadily the bytes trickle in.
TEST_P(HttpFloodTest, DeadlinesCloseSlowConnections) {
    startServer(1, 1, 1);
    const std::vector<SlowClient> cases = {
        {"idle", "", ""},
        {"slow header", "POST /v1/userdata HTTP/1.1\r\n", std::string(4000, 'X')},
        {"slow body", "POST /v1/userdata HTTP/1.1\r\nHost: x\r\nContent-Length: 4000\r\n\r\n",
         std::string(4000, ' ')},
    };
    for (const auto& slow : cases) {
        SCOPED_TRACE(slow.name);
        RawClient c(http->port());
        ASSERT_TRUE(c.connected());
        if (!slow.opening.empty())
            ASSERT_TRUE(c.send(slow.opening));
        bool closed = false;
        std::size_t sent = 0;
        // A byte every 50 ms keeps the connection busy for longer than its 1 s deadline.
        const auto giveUp = Clock::now() + std::chrono::seconds(8);
        while (!closed && Clock::now() < giveUp) {
            if (sent < slow.trickle.size() && !c.send(slow.trickle.substr(sent++, 1))) {
                closed = true;  // refused by a closed connection
                break;
            }
            c.receiveUntilClosed(std::chrono::milliseconds(50), closed);
        }
        EXPECT_TRUE(closed) << "the connection is still open";
        if (!slow.trickle.empty())
            EXPECT_LT(sent, slow.trickle.size()) << "the trickle outlasted the deadline";
    }
    freshPlayerLogsInAndSaves("after-the-slow-ones");
}

struct DeclaredLength {
    const char* value;
    int status;
    const char* code;
};

// The declared length alone decides: the answer comes before any of the body is sent.
TEST_P(HttpFloodTest, DeclaredLengthIsJudgedBeforeTheBody) {
    startServer();
    const std::vector<DeclaredLength> cases = {
        {"1000000000000", 413, "body_too_large"},
        {"4194305", 413, "body_too_large"},
        {"-1", 400, "bad_request"},
        {"12abc", 400, "bad_request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        RawClient client(http->port());
        ASSERT_TRUE(client.send(std::string("POST /v1/userdata HTTP/1.1\r\nHost: x\r\n") +
                                "Content-Type: application/json\r\nContent-Length: " + c.value +
                                "\r\n\r\n"));
        bool closed = false;
        std::string got = client.receiveUntilClosed(std::chrono::seconds(5), closed);
        EXPECT_TRUE(closed);
        ASSERT_EQ(got.rfind("HTTP/1.1 " + std::to_string(c.status), 0), 0u) << got;
        auto body = json::parse(got.substr(got.find("\r\n\r\n") + 4), nullptr, false);
        EXPECT_EQ(body["error"]["code"], c.code) << got;
        EXPECT_TRUE(body.contains("serverTime"));
    }
}

INSTANTIATE_TEST_SUITE_P(Http, HttpFloodTest, ::testing::Values(Db::Sqlite), dbName);

}  // namespace
}  // namespace catcorp::server::testing
