// The HTTP transport against a server that takes the connection and never answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "platform/backend/client.h"
#include "platform/backend/http_transport.h"

namespace catcorp::backend {
namespace {

using namespace testing;

// A loopback socket that listens and accepts but never reads or writes.
class SilentServer {
  public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() {
        if (peer_ >= 0)
            ::close(peer_);
        ::close(fd_);
    }
    int port() const { return port_; }
    // Waits for the client to connect.
    void acceptOne() { peer_ = ::accept(fd_, nullptr, nullptr); }

  private:
    int fd_ = -1;
    int peer_ = -1;
    int port_ = 0;
};

// The game quits while a request hangs on a server that does not answer: closing the client
// must end the request at once, not after its time-out (an hour here), and report it.
TEST(HttpTransport, ClosingTheClientEndsARequestTheServerNeverAnswers) {
    SilentServer silent;
    MainThreadQueue queue;
    auto client = std::make_unique<Client>(
        std::make_shared<HttpTransport>("http://127.0.0.1:" + std::to_string(silent.port()),
                                        HttpOptions{std::chrono::hours(1), std::chrono::hours(1)}),
        queue);
    Answer<AccountCode> answer;
    client->registerAccount("mimi", "a long enough secret", answer.ok(), answer.fail());
    silent.acceptOne();
    client.reset();
    queue.drain();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->code, "network");
}

}  // namespace
}  // namespace catcorp::backend
