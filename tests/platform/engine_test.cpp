/*
 * Runs whole engines without a window and checks what a player or listener would notice: draws,
 * clicks, timers, saved data, pauses and service answers. A test builds an engine through the
 * fixture, changes something, steps it with frame() and looks at the fake display, a log or the
 * files on disk. Engines built within one test share a temporary folder, so a second one finds
 * what the first saved. Time passes by the seconds handed to frame(), which also move the manual
 * clock, so results don't depend on the machine's speed.
 */
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/dialog_animation.h"
#include "platform/scene/button.h"
#include "platform/scene/safe_area.h"
#include "platform/scene/sprite.h"
#include "scene_fixture.h"
#include "temp_dir.h"

namespace catcorp {
namespace {

class FakeDisplay : public Display {
  public:
    Vec2 size() const override { return windowSize; }
    // An unset safe rectangle means no notch: the safe area is then the whole window and follows
    // later changes of windowSize.
    Rect safeArea() const override {
        return safe.empty() ? Rect{0, 0, windowSize.x, windowSize.y} : safe;
    }
    void render(const DrawList& commands, const Rect& viewport) override {
        ++renders;
        lastCount = commands.size();
        lastViewport = viewport;
    }
    std::string screenshot(const std::filesystem::path&) override { return "not in tests"; }
    void setKeepScreenAwake(bool awake) override { awakeCalls.push_back(awake); }

    Vec2 windowSize{540, 960};
    Rect safe;
    int renders = 0;
    std::size_t lastCount = 0;
    Rect lastViewport;
    std::vector<bool> awakeCalls;
};

class EngineTest : public ::testing::Test {
  protected:
    // Builds a session on the fixture's folder and display. A second call in one test acts as a
    // restart, provided the earlier engine was destroyed first. The engine keeps the display's
    // pointer; the display is a fixture member and so outlives engines local to a test.
    std::unique_ptr<Engine> makeEngine() {
        EngineConfig config;
        config.dataDir = dir.path();
        config.clock = std::make_unique<ManualClock>();
        config.seed = 7;
        auto e = std::make_unique<Engine>(std::move(config));
        e->attachDisplay(&display);
        return e;
    }
    test::TempDir dir;
    FakeDisplay display;
};

TEST_F(EngineTest, DrawsOnlyWhenSomethingChangedOrMoves) {
    auto engine = makeEngine();
    Node& cat = engine->scene().world().createChild("Cat");
    cat.add<Sprite>("Common/cat", Vec2{1, 1});
    EXPECT_TRUE(engine->frame(0.016));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(engine->frame(0.016));
    // Six frames but one render: a frame that returned false left the display alone.
    EXPECT_EQ(display.renders, 1);

    cat.setPosition(Vec2{1, 0});
    EXPECT_TRUE(engine->frame(0.016));
    EXPECT_FALSE(engine->frame(0.016));

    // A running tween draws every frame until it ends, then the screen is still again.
    engine->tweens().moveTo(cat, Vec3{3, 0, 0}, 0.1);
    // 0.1 s at 16 ms a frame is 6.25 frames, so about seven draws are expected; the range leaves
    // room for how the first and last frames are counted.
    int drawn = 0;
    for (int i = 0; i < 20; ++i)
        drawn += engine->frame(0.016) ? 1 : 0;
    EXPECT_GE(drawn, 6);
    EXPECT_LE(drawn, 9);
    EXPECT_FALSE(engine->frame(0.016));

    // A resized window is drawn again: a window wider than 4:3 keeps bars beside the 4:3 view.
    display.windowSize = {1200, 960};
    EXPECT_TRUE(engine->frame(0.016));
    // At 960 px high the widest view is 960 * 3 / 4 = 720 px; the remaining 480 px are split into
    // two bars of 240.
    EXPECT_EQ(display.lastViewport, (Rect{240, 0, 720, 960}));
    // A 20:9 phone is filled edge to edge.
    display.windowSize = {540, 1200};
    EXPECT_TRUE(engine->frame(0.016));
    EXPECT_EQ(display.lastViewport, (Rect{0, 0, 540, 1200}));
    EXPECT_EQ(display.lastCount, 1u);
}

TEST_F(EngineTest, InputIsDispatchedBeforeTheGamesUpdate) {
    auto engine = makeEngine();
    Node& button = test::uiBox(engine->scene().canvasRoot(), "Ok", {0, 0}, {200, 100});
    std::vector<std::string> log;
    button.add<Button>([&] { log.push_back("click"); });
    engine->loop().onUpdate([&](double) {
        if (engine->input().primaryReleasedThisFrame())
            log.push_back("update saw release");
    });
    engine->frame(0.016);
    Vec2 p = engine->scene().canvas().canvasToScreen({540, 960});
    engine->input().push(PointerEvent{0, TouchPhase::Began, p, PointerSource::Touch});
    engine->input().push(PointerEvent{0, TouchPhase::Ended, p, PointerSource::Touch});
    engine->frame(0.016);
    // Both events were queued together, yet the first frame delivers just the press. The release
    // waits for the next frame, so even a very quick tap is seen as pressed for one frame.
    EXPECT_TRUE(log.empty());
    engine->frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "update saw release"}));
}

TEST_F(EngineTest, ManualClockAndTimersMoveWithFrames) {
    auto engine = makeEngine();
    ASSERT_NE(engine->manualClock(), nullptr);
    std::int64_t start = engine->clock().utcNowMs();
    bool fired = false;
    engine->loop().after(1.0, [&] { fired = true; });
    for (int i = 0; i < 50; ++i)
        engine->frame(0.02);
    EXPECT_TRUE(fired);
    // 50 frames of 0.02 s add up to exactly the timer's 1.0 s, and the wall clock has moved by the
    // same 1000 ms.
    EXPECT_EQ(engine->clock().utcNowMs() - start, 1000);
    engine->manualClock()->advanceHours(8);  // the wall clock jumps; game time does not
    EXPECT_EQ(engine->clock().utcNowMs() - start, 1000 + 8 * 3'600'000);
    EXPECT_DOUBLE_EQ(engine->loop().time(), 1.0);
}

TEST_F(EngineTest, DataSurvivesARestartOfTheGame) {
    std::string id;
    {
        auto engine = makeEngine();
        id = engine->device().deviceId();
        EXPECT_EQ(id.size(), 32u);
        engine->preferences().setInt("TutorialStep", 14);
        engine->frame(0.016);  // saved at the end of the frame
        EXPECT_FALSE(engine->preferences().dirty());
        engine->analytics().logEvent("tutorial_start");
        engine->analytics().logEvent("first_collect");
    }
    auto engine = makeEngine();
    EXPECT_EQ(engine->device().deviceId(), id);
    EXPECT_EQ(engine->preferences().getInt("TutorialStep"), 14);
    std::istringstream lines(test::readText(dir / "analytics.jsonl"));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line);
        events.push_back(j.at("event").get<std::string>());
        // Logged after the first game's one frame of 16 ms.
        EXPECT_EQ(j.at("utc_ms").get<std::int64_t>(), ManualClock().utcNowMs() + 16);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial_start", "first_collect"}));
}

TEST_F(EngineTest, DamagedDeviceIdIsReplacedOnce) {
    // Written before an engine has run here, so there is no earlier id to restore and a new one is
    // needed.
    test::writeText(dir / "device_id", "not hex!\n");
    std::string id;
    {
        auto engine = makeEngine();
        id = engine->device().deviceId();
        EXPECT_NE(id, "not hex!");
    }
    EXPECT_EQ(makeEngine()->device().deviceId(), id);
}

// The device id is the only key to a guest's company: whatever happens to its file, the
// copy in the preferences (or in their backup) brings the same id back.
TEST_F(EngineTest, ADamagedDeviceIdComesBackFromItsCopy) {
    const struct {
        const char* name;
        std::function<void(const std::string& id)> damage;
        // Whether device_id.damaged is expected beside the new file: true for unusable contents,
        // even empty ones, false when there was no file to keep.
        bool keptAside;
    } cases[] = {
        {"truncated",
         [&](const std::string& id) { test::writeText(dir / "device_id", id.substr(0, 13)); },
         true},
        {"garbage", [&](const std::string&) { test::writeText(dir / "device_id", "\x01\x7f?#"); },
         true},
        {"empty", [&](const std::string&) { test::writeText(dir / "device_id", ""); }, true},
        {"missing", [&](const std::string&) { std::filesystem::remove(dir / "device_id"); }, false},
        {"garbage, and the preferences lost too",
         [&](const std::string&) {
             test::writeText(dir / "device_id", "zz");
             // Well-formed JSON with no entries: the main preferences no longer hold a copy of the
             // id, which leaves their backup as the source.
             test::writeText(dir / "prefs.json", "{\"ints\":{},\"texts\":{}}\n");
         },
         true},
    };
    for (const auto& c : cases) {
        // The cases share one folder, so it is emptied first; a backup or device_id.damaged from
        // the previous case would otherwise affect this one.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        std::string id;
        {
            auto engine = makeEngine();
            id = engine->device().deviceId();
            // Two saves: the second makes the backup of the first.
            engine->preferences().setInt("TutorialStep", 3);
            engine->frame(0.016);
        }
        // The first engine is already destroyed, so nothing it writes on the way out can cover up
        // the damage.
        c.damage(id);
        auto engine = makeEngine();
        EXPECT_EQ(engine->device().deviceId(), id) << c.name;
        // Knowing the id in memory is not enough: the file has to be whole again, closing newline
        // included.
        EXPECT_EQ(test::readText(dir / "device_id"), id + "\n") << c.name;
        EXPECT_EQ(std::filesystem::exists(dir / "device_id.damaged"), c.keptAside) << c.name;
    }
}

TEST_F(EngineTest, KeepAwakeAndSafeAreaReachTheirUsers) {
    display.safe = {0, 48, 540, 912};  // a notch of 48 px at the top
    auto engine = makeEngine();
    Node& frame = engine->scene().canvasRoot().createChild("SafeFrame");
    frame.add<SafeAreaFitter>();
    engine->frame(0.016);
    EXPECT_EQ(display.awakeCalls, (std::vector<bool>{true}));
    Rect r = engine->scene().screenRectOf(frame);
    // Screen y grows downwards, so the fitted frame starts 48 px from the top and takes the
    // remaining 960 - 48 = 912.
    EXPECT_FLOAT_EQ(r.y, 48);
    EXPECT_FLOAT_EQ(r.h, 912);
    engine->device().setKeepScreenAwake(false);
    engine->frame(0.016);
    engine->frame(0.016);
    // Two frames after the change add one entry: the display hears of changes, not of the state in
    // each frame.
    EXPECT_EQ(display.awakeCalls, (std::vector<bool>{true, false}));
}

TEST_F(EngineTest, PauseResumeAndQuitReachTheGameOnce) {
    std::vector<std::string> log;
    {
        auto engine = makeEngine();
        LoopHandle h = engine->onPauseChanged(
            [&](bool paused) { log.push_back(paused ? "paused" : "resumed"); });
        engine->onQuit([&] {
            log.push_back("quit");
            // No frame runs after this, so shutdown itself has to write the preferences, and has
            // to do it after the quit listeners have run.
            engine->preferences().setString("sysString", "639000000000000000");
        });
        engine->setPaused(false);  // not a change
        engine->setPaused(true);
        engine->setPaused(true);
        engine->setPaused(false);
        engine->removeListener(h);
        engine->setPaused(true);
        engine->shutdown();
        // Repeating the shutdown, and destroying the engine afterwards, must not announce the quit
        // again.
        engine->shutdown();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"paused", "resumed", "quit"}));
    // What the quit listener stored was saved.
    EXPECT_EQ(makeEngine()->preferences().getString("sysString"), "639000000000000000");
}

TEST_F(EngineTest, LocalServicesAnswerOnTheLoop) {
    auto engine = makeEngine();
    auto& ads = engine->ads();
    std::vector<std::string> log;
    ads.onLoaded = [&] { log.push_back("loaded"); };
    ads.onRewardEarned = [&] { log.push_back("reward"); };
    ads.onClosed = [&] { log.push_back("closed"); };
    EXPECT_FALSE(ads.show());
    ads.load();
    // The load is not answered inside the call; the ad becomes available with the next frame.
    EXPECT_FALSE(ads.isLoaded());
    engine->frame(0.016);
    EXPECT_TRUE(ads.isLoaded());
    EXPECT_TRUE(ads.show());
    // Showing uses the ad up at once; by the end of the next frame the reward and then the close
    // have been reported.
    EXPECT_FALSE(ads.isLoaded());
    engine->frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "reward", "closed"}));

    auto& gallery = engine->gallery();
    test::writeText(dir / "shot.png", "png");
    // The result is an error text, empty on success.
    EXPECT_NE(gallery.saveImage(dir / "shot.png", "CatCorp"), "");  // no permission yet
    bool granted = false;
    gallery.requestStoragePermission([&](bool g) { granted = g; });
    engine->frame(0.016);
    EXPECT_TRUE(granted);
    EXPECT_EQ(gallery.saveImage(dir / "shot.png", "CatCorp"), "");
    EXPECT_EQ(test::readText(dir / "Gallery" / "CatCorp" / "shot.png"), "png");
}

}  // namespace
}  // namespace catcorp
