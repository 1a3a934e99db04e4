// The client the game builds from its settings: the embedded server by default, keeping the
// save in the player's data folder across runs of the game.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "platform/backend/make_client.h"

namespace catcorp::backend {
namespace {

using namespace testing;

std::unique_ptr<BackendClient> make(const BackendConfig& config, MainThreadQueue& queue) {
    auto made = makeBackendClient(config, queue);
    if (auto* error = std::get_if<Error>(&made)) {
        ADD_FAILURE() << error->code << " " << error->message;
        return nullptr;
    }
    return std::get<std::unique_ptr<BackendClient>>(std::move(made));
}

TEST(MakeClient, EmbeddedServerKeepsTheSaveInTheDataFolderAcrossRuns) {
    TempDir dir;
    MainThreadQueue queue;
    BackendConfig config;
    config.dataDir = dir.str();
    std::string playerId;
    {
        auto client = make(config, queue);
        ASSERT_NE(client, nullptr);
        auto login = await<LoginResult>(queue, [&](auto& ans) {
            client->loginWithDevice(device("phone-1"), ans.ok(), ans.fail());
        });
        ASSERT_TRUE(login.value);
        playerId = login.value->playerId;
        client->writeUserData("CompanyName", "고양이상사");
        EXPECT_TRUE(client->flush(std::chrono::seconds(10)));
    }
    EXPECT_FALSE(std::filesystem::is_empty(dir.path() / "backend"));

    auto client = make(config, queue);
    ASSERT_NE(client, nullptr);
    auto login = await<LoginResult>(queue, [&](auto& ans) {
        client->loginWithDevice(device("phone-1"), ans.ok(), ans.fail());
    });
    ASSERT_TRUE(login.value);
    EXPECT_EQ(login.value->playerId, playerId);
    EXPECT_FALSE(login.value->newlyCreated);
    auto data =
        await<UserData>(queue, [&](auto& ans) { client->readAllUserData(ans.ok(), ans.fail()); });
    ASSERT_TRUE(data.value);
    EXPECT_EQ(data.value->records["CompanyName"].value, "고양이상사");
}

TEST(MakeClient, UnusableSettingsAreAnError) {
    MainThreadQueue queue;
    TempDir dir;
    const std::filesystem::path file = dir.path() / "a-file";
    { std::ofstream(file) << "not a folder"; }
    struct Case {
        const char* what;
        BackendConfig config;
    };
    const Case cases[] = {
        {"neither a server URL nor a data folder", {}},
        {"a data folder that is a file", {"", file.string(), {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = makeBackendClient(c.config, queue);
        ASSERT_TRUE(std::holds_alternative<Error>(made));
        EXPECT_FALSE(std::get<Error>(made).message.empty());
    }
}

// With a URL, nothing is opened locally: a server that is not there shows as a network error
// on the first call, not at start.
TEST(MakeClient, ServerUrlSelectsHttp) {
    MainThreadQueue queue;
    BackendConfig config;
    config.serverUrl = "http://127.0.0.1:9";  // the discard port: nothing answers HTTP there
    config.http.connectTimeout = std::chrono::milliseconds(300);
    auto client = make(config, queue);
    ASSERT_NE(client, nullptr);
    auto login = await<LoginResult>(queue, [&](auto& ans) {
        client->loginWithDevice(device("phone-1"), ans.ok(), ans.fail());
    });
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->code, "network");
    EXPECT_FALSE(client->isLoggedIn());
}

}  // namespace
}  // namespace catcorp::backend
