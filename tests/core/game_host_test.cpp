// The game scene on a bare engine (no window): the host's boot, its scene reload when a
// resume finds the login gone, and the start of every game scene counted in the analytics.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "core/game_scene.h"
#include "core_fixture.h"
#include "platform/app.h"
#include "platform/backend/make_client.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/node.h"

namespace catcorp {
namespace {

// Runs the game scene against a local HTTP server whose clock the test controls, so a login can
// expire without waiting. SetUp starts the server, attaches the engine to it and builds the scene;
// from then on nothing advances unless the test calls frame(). The test finds nodes by path,
// clicks them and pumps frames until a condition holds. It counts scene starts in the analytics
// file under the data folder.
class GameHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server::Settings settings;
        settings.dataDir = serverDir_.string();
        settings.durability = server::Durability::Normal;
        // In seconds, while the clock below gives milliseconds: the test's jump of 3600 * 1000 ms
        // is 3600 s, six times this lifetime.
        settings.sessionLifetimeSeconds = 600;
        settings.clock = [this] { return serverNow_.load(); };
        ASSERT_EQ(server_.start(settings), "");

        EngineConfig config;
        config.dataDir = dataDir_;
        config.language = Language::Korean;
        config.clock = std::make_unique<ManualClock>();
        engine_ = std::make_unique<Engine>(std::move(config));
        // As the program's host does: the game plays against the server of CATCORP_SERVER_URL.
        backend::attachHostBackend(*engine_, "");
        AppOptions options;
        options.language = Language::Korean;
        buildGameScene(*engine_, options);
    }
    void TearDown() override {
        // The engine goes while its server is still up, and the folders go last, once neither is
        // using them. The error_code overloads keep a failed removal from throwing.
        engine_.reset();
        server_.stop();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        std::filesystem::remove_all(serverDir_, ec);
    }

    Node* Find(const std::string& path) { return engine_->scene().find(path); }
    bool Shown(const std::string& path) {
        Node* node = Find(path);
        // A node can still be found by path while its destruction is pending, so that case counts
        // as not shown.
        return node != nullptr && node->activeInHierarchy() && !node->destroyPending();
    }
    void Click(const std::string& path) {
        Node* node = Find(path);
        // A failed ASSERT returns from Click only; the calling test carries on.
        ASSERT_NE(node, nullptr) << path;
        node->get<Button>()->click();
    }
    // Checks the condition before each frame, so one that already holds runs no frame. Each frame
    // adds 0.05 s of game time but the limit is 30 s of real time, and the short sleep lets server
    // replies arrive.
    bool FrameUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            engine_->frame(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    int GameStarts() {
        // If the file does not exist yet, the text stays empty and the count is 0.
        std::ifstream file(dataDir_ / "analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        int count = 0;
        for (std::size_t at = text.str().find("stage1_1"); at != std::string::npos;
             at = text.str().find("stage1_1", at + 1)) {
            ++count;
        }
        return count;
    }

    std::filesystem::path dataDir_ = testing::FreshTempDir("host-data");
    std::filesystem::path serverDir_ = testing::FreshTempDir("host-server");
    // Declared before the server so that it outlives the clock lambda reading it.
    std::atomic<std::int64_t> serverNow_{1767225600000};
    testing::LocalHttpServer server_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(GameHostTest, ResumeAfterTheLoginWasLostRestartsTheRoad) {
    ASSERT_TRUE(FrameUntil([&] { return Shown("Canvas/Boot"); }));
    ASSERT_TRUE(FrameUntil([&] { return Shown("Canvas/Game/TermsDialog"); }));
    EXPECT_FALSE(Shown("Canvas/Boot"));
    Click("Canvas/Game/TermsDialog/Box/PrivacyCheck");
    Click("Canvas/Game/TermsDialog/Box/TermsCheck");
    Click("Canvas/Game/TermsDialog/Box/ConfirmBtn");
    ASSERT_TRUE(FrameUntil([&] { return Shown("Canvas/Game/TopBar"); }));
    // Kept only to compare addresses; it must not be dereferenced once the scene has been
    // reloaded.
    Node* firstScene = Find("Canvas/Game");
    EXPECT_EQ(GameStarts(), 1);

    // A resume while the session is good keeps the scene.
    notifyGamePause(*engine_, true);
    notifyGamePause(*engine_, false);
    // Twenty frames give an unwanted reload time to show itself.
    for (int i = 0; i < 20; ++i) {
        engine_->frame(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Find("Canvas/Game"), firstScene);

    // Away long enough for the server to forget the session: the road starts again.
    serverNow_ += 3600 * 1000;
    notifyGamePause(*engine_, true);
    notifyGamePause(*engine_, false);
    ASSERT_TRUE(FrameUntil([&] { return GameStarts() == 2; }));
    ASSERT_TRUE(FrameUntil([&] {
        Node* game = Find("Canvas/Game");
        return game != nullptr && game != firstScene && Shown("Canvas/Game/TopBar");
    }));
    // The terms accepted on the first run still hold, so the second reaches the top bar without a
    // click.
    EXPECT_FALSE(Shown("Canvas/Game/TermsDialog"));

    notifyGameQuit(*engine_);
    EXPECT_TRUE(engine_->preferences().has("sysString"));
}

}  // namespace
}  // namespace catcorp
