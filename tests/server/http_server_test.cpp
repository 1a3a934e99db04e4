// The service over real HTTP, and the catcorp-server program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "catcorp/server/http_server.h"
#include "platform/backend/http_connection.h"
#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

using catcorp::backend::HttpConnection;

// Runs the service behind a real socket, first with the server inside the test process and then as
// the separate catcorp-server program. The program tests start a child process, learn its port
// from the first line it prints, talk to it over HTTP, end it with a signal and read its exit
// status. A second start in the same test uses the same data directory, which is how the tests see
// what survived.
class HttpServerTest : public ServiceTest {};

TEST_P(HttpServerTest, ServesOnAFreePortAndAnswersOversizedBodiesWithJson) {
    HttpServer server(*service);
    ASSERT_TRUE(server.start("127.0.0.1", 0).ok());
    EXPECT_TRUE(server.isRunning());
    ASSERT_GT(server.port(), 0);

    HttpConnection client("127.0.0.1", std::to_string(server.port()));
    auto health = client.get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(json::parse(health.body)["status"], "ok");

    auto login =
        client.post("/v1/login/device", R"({"titleId":"CATCORP","deviceId":"d","create":true})");
    ASSERT_TRUE(login);
    ASSERT_EQ(login.status, 200) << login.body;
    std::string ticket = json::parse(login.body)["sessionTicket"];
    HttpConnection::Headers auth = {{"Authorization", "Bearer " + ticket}};

    // One hundred bytes over the configured limit, so the test follows the setting if it changes.
    std::string huge(service->settings().limits.maxBodyBytes + 100, 'x');
    auto big = client.post("/v1/userdata", huge, auth);
    ASSERT_TRUE(big);
    EXPECT_EQ(big.status, 413);
    EXPECT_EQ(json::parse(big.body, nullptr, false)["error"]["code"], "body_too_large");

    // The query string reaches the service: naming another player is refused.
    auto other = client.get("/v1/userdata?playerId=SOMEONEELSE", auth);
    ASSERT_TRUE(other);
    EXPECT_EQ(other.status, 403);
    // The same client and ticket go on after the 413 and the 403, so neither refusal may spoil the
    // requests that follow.
    auto write =
        client.post("/v1/userdata", R"({"data":{"AllData":"x"},"seq":{"AllData":1}})", auth);
    ASSERT_TRUE(write);
    EXPECT_EQ(write.status, 200) << write.body;

    // A second server cannot take the same port.
    HttpServer second(*service);
    EXPECT_FALSE(second.start("127.0.0.1", server.port()).ok());

    server.stop();
    EXPECT_FALSE(server.isRunning());
    EXPECT_FALSE(HttpConnection("127.0.0.1", std::to_string(server.port())).get("/healthz"));
}

CATCORP_BOTH_STORES(HttpServerTest);

// catcorp-server as an operator runs it: picks a free port, tells it, serves, stops on SIGTERM
// and finds its data again after a restart.
class ServerProgram : public ::testing::Test {
  protected:
    // Each test gets its own directory, and it lives until TearDown, so a restart within a test
    // finds the earlier data.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("catcorp-program-" + uniqueSuffix());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Starts the program and returns its pid and the port it reported on stdout.
    std::pair<pid_t, int> start() {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        pid_t pid = fork();
        if (pid == 0) {
            // The child's stdout becomes the pipe, which lets the parent read the port line.
            dup2(out[1], 1);
            close(out[0]);
            std::string data = (dir_ / "data").string();
            execl(program().c_str(), "catcorp-server", "--listen", "127.0.0.1:0", "--data-dir",
                  data.c_str(), "--port-file", (dir_ / "port").c_str(), "--quiet",
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stdio buffers
            // copied from the test process; the pipe then closes and the parent reads an empty
            // line.
            _exit(127);
        }
        // The parent must drop its own write end, or the read below would never see the end of the
        // pipe if the child died before printing a line.
        close(out[1]);
        std::string line;
        char ch;
        // Blocks until the first line is complete, so start() also waits for the program to
        // announce its port.
        while (read(out[0], &ch, 1) == 1 && ch != '\n')
            line += ch;
        close(out[0]);
        int port = 0;
        if (line.rfind("listening on 127.0.0.1:", 0) == 0)
            port = std::stoi(line.substr(line.rfind(':') + 1));
        // A fatal ASSERT cannot be used in a function that returns a value, so callers check the
        // port again before they use it.
        EXPECT_GT(port, 0) << "first line: " << line;
        return {pid, port};
    }
    static std::string program() {
        return std::string(CATCORP_BINARY_DIR) + "/server/catcorp-server";
    }
    int stop(pid_t pid) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        // Waiting also reaps the child. -1 stands for a death by signal, so 0 proves that the
        // program handled SIGTERM and exited by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::path dir_;
};

TEST_F(ServerProgram, HelpListsTheFlags) {
    std::string cmd = program() + " --help";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buf[256];
    while (std::size_t n = fread(buf, 1, sizeof buf, p))
        text.append(buf, n);
    // pclose returns the wait status of the command, so 0 means that --help ended normally with
    // exit code 0.
    EXPECT_EQ(pclose(p), 0);
    for (const char* flag : {"--listen", "--data-dir", "--db", "--config", "--help"})
        EXPECT_NE(text.find(flag), std::string::npos) << flag;
    EXPECT_NE(system((program() + " --no-such-flag 2>/dev/null").c_str()), 0);
}

// Stopped politely or killed outright, the program keeps every write it acknowledged.
class ServerProgramStop : public ServerProgram, public ::testing::WithParamInterface<int> {};

TEST_P(ServerProgramStop, KeepsWhatItAcknowledged) {
    const int signal = GetParam();
    auto [pid, port] = start();
    ASSERT_GT(port, 0);
    // Read right after start() returns, so the port file has to be complete before the program
    // prints its line.
    std::ifstream portFile(dir_ / "port");
    int written = 0;
    portFile >> written;
    EXPECT_EQ(written, port);

    std::string body = R"({"titleId":"CATCORP","deviceId":"d","create":true})";
    std::string ticket;
    {
        HttpConnection c("127.0.0.1", std::to_string(port));
        auto login = c.post("/v1/login/device", body);
        ASSERT_TRUE(login);
        ticket = json::parse(login.body)["sessionTicket"];
        for (int i = 1; i <= 20; ++i) {
            // The sequence number rises with each write to the same key, so the last acknowledged
            // value is "[20]".
            json w = {{"data", {{"CatData", "[" + std::to_string(i) + "]"}}},
                      {"seq", {{"CatData", i}}}};
            auto r = c.post("/v1/userdata", w.dump(), {{"Authorization", "Bearer " + ticket}});
            ASSERT_TRUE(r);
            ASSERT_EQ(r.status, 200);
        }
    }
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // SIGKILL cannot be caught, so the program gets no chance to flush or close anything, and its
    // status shows the signal. The other two signals must lead to an orderly exit with code 0.
    if (signal == SIGKILL) {
        EXPECT_TRUE(WIFSIGNALED(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    auto [pid2, port2] = start();
    ASSERT_GT(port2, 0);
    HttpConnection c("127.0.0.1", std::to_string(port2));
    // The ticket was issued before the stop, so the session has to survive the restart along with
    // the data.
    auto r = c.get("/v1/userdata", {{"Authorization", "Bearer " + ticket}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(json::parse(r.body)["data"]["CatData"]["value"], "[20]");
    EXPECT_EQ(stop(pid2), 0);
}

// The last function names each case in the test output. Names must be unique within the suite, and
// a signal other than SIGKILL or SIGINT falls through to "Terminate", so a further signal needs
// its own branch.
INSTANTIATE_TEST_SUITE_P(Signals, ServerProgramStop, ::testing::Values(SIGTERM, SIGINT, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& signalInfo) {
                             return std::string(signalInfo.param == SIGKILL  ? "Kill"
                                                : signalInfo.param == SIGINT ? "Interrupt"
                                                                             : "Terminate");
                         });

}  // namespace
}  // namespace catcorp::server::testing
