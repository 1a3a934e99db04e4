/*
 * Runs whole programs through runApp and runHeadless and judges them by their exit code, report,
 * screenshots and hooks. Most runs build one small scene, a button counting its taps into a label,
 * and a script or a timer then drives it. The fixture gives each test a fresh folder and the
 * options for a 360x640 window, and its play helper turns a script text into a finished run. What
 * the engine knew at the end is copied out by the quit hook, since a test only gets a RunResult
 * back.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/log_capture.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"
#include "platform/sdl/app_runner.h"
#include "platform/sdl/svg_raster.h"
#include "test_dir.h"

namespace catcorp::sdl {
namespace {

namespace fs = std::filesystem;

// A button that counts its taps into a label; it turns the screen's background red once
// tapped twice.
void buildCounter(Engine& engine, const AppOptions&) {
    // The names given here form the paths that the scripts and hooks look up, such as Canvas/Count
    // and Canvas/Tap. Renaming a node breaks them at run time, not at compile time.
    Node& canvas = engine.scene().canvasRoot();
    Node& bg = canvas.createChild("Background");
    bg.stretchToParent();
    Image& bgImage = bg.add<Image>();
    bgImage.setColor(Color::white());

    Node& label = canvas.createChild("Count");
    label.setAnchor({0.5f, 0.7f});
    label.setSize({600, 120});
    Text& text = label.add<Text>("0", 60.0f);
    text.setColor(Color::black());

    Node& button = canvas.createChild("Tap");
    // Anchors count upwards from the bottom, so 0.4 is 0.6 of the way down: 0.6 x 1920 = 1152
    // canvas units. That is the point which "tap 540 1152" hits.
    button.setAnchor({0.5f, 0.4f});
    button.setSize({400, 140});
    button.add<Image>().setColor(Color::rgb8(0, 0, 255));
    // The counter is shared with the handler, which keeps it alive after this function returns.
    // The label and background are captured by reference instead, so they must stay in the scene
    // for as long as the button can be tapped.
    auto count = std::make_shared<int>(0);
    button.add<Button>([&text, &bgImage, count] {
        ++*count;
        text.setLiteral(std::to_string(*count));
        // Exactly two, so a screenshot with a red background proves that both taps arrived.
        if (*count == 2) {
            bgImage.setColor(Color::rgb8(255, 0, 0));
        }
    });
}

class AppHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = freshTestDir("catcorp_host");
        fs::create_directories(dir_);
        options_.dataDir = dir_ / "data";
        options_.screenshotDir = dir_ / "shots";
        // One third of a 1080x1920 canvas, so a canvas position divided by three gives the
        // screenshot pixel.
        options_.width = 360;
        options_.height = 640;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Writes the script into the test folder, runs it headless on the counter scene and returns
    // the result. Each call overwrites script.txt and adds one entry to quitSaw_, so a test may
    // call it repeatedly.
    RunResult play(const std::string& script) {
        options_.script = dir_ / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the run opens it.
        std::ofstream(options_.script) << script;
        AppHooks hooks;
        hooks.build = buildCounter;
        hooks.quit = [this](Engine& engine) {
            const Node* count = engine.scene().find("Canvas/Count");
            const Text* text = count != nullptr ? count->get<Text>() : nullptr;
            // A missing node or text is recorded as "gone" instead of being dereferenced, so a
            // scene torn down too early shows up as a wrong value in the test and not as a crash.
            quitSaw_.push_back(text != nullptr ? text->source() : "gone");
        };
        return runHeadless(options_, hooks);
    }
    std::vector<std::string> quitSaw_;  // the count as the quit hook saw it, per run
    fs::path dir_;
    AppOptions options_;
};

TEST_F(AppHostTest, AScriptThatPassesExitsZeroAndItsScreenshotShowsTheScene) {
    // One tap by coordinates and one by node name must both reach the same button to make the
    // count 2. The eight hours are advanced after that and must leave the scene as it was.
    const RunResult r = play(
        "tap 540 1152\n"
        "wait 0.2s\n"
        "tap-node Canvas/Tap\n"
        "expect-text Canvas/Count \"2\"\n"
        "advance 8h\n"
        "screenshot after-two\n");
    ASSERT_EQ(r.exitCode, 0) << r.report;
    // Asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(r.screenshots.size(), 1u);
    const ImageResult shot = loadImageFile(r.screenshots[0].string());
    ASSERT_TRUE(shot.ok()) << shot.error;
    EXPECT_EQ(shot.image.width, 360);
    EXPECT_EQ(shot.image.height, 640);
    EXPECT_EQ(shot.image.at(20, 20), (Rgba{255, 0, 0, 255})) << "background turned red";
    // The tapped point again, in pixels: 540 / 3 = 180 and 1152 / 3 = 384.
    EXPECT_EQ(shot.image.at(180, 384), (Rgba{0, 0, 255, 255})) << "the button";
    EXPECT_EQ(quitSaw_, std::vector<std::string>{"2"}) << "told once, before the scene went";
}

TEST_F(AppHostTest, FailuresExitNonZeroWithTheLineAndWhatWasSeen) {
    struct Case {
        const char* script;
        int exitCode;
        const char* mentions;
    };
    // Exit code 1 is for a script that ran but was not satisfied, 2 for one that could not be
    // understood. In the first case one tap makes the count 1, so the expectation of 5 fails on
    // the second line, hence ":2:".
    const Case cases[] = {
        {"tap-node Canvas/Tap\nexpect-text Canvas/Count \"5\"\n", 1, ":2:"},
        {"expect-seen \"nothing like this\"\n", 1, "nothing like this"},
        {"tap-very-hard 1 2\n", 2, ":1:"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        const RunResult r = play(c.script);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script << r.report;
        EXPECT_NE(r.report.find(c.mentions), std::string::npos) << c.script << r.report;
        // Said once: one report naming the line, which the program prints, and nothing of it
        // in the log besides.
        const auto at = r.report.find("script.txt:");
        ASSERT_NE(at, std::string::npos) << r.report;
        EXPECT_EQ(r.report.find("script.txt:", at + 1), std::string::npos) << r.report;
        EXPECT_EQ(log.count("script.txt:"), 0u) << c.script;
    }
}

TEST_F(AppHostTest, AScriptThatCannotBeReadIsReportedBeforeAnythingRuns) {
    struct Case {
        fs::path script;
        const char* reason;
    };
    // A folder exists and has a valid path, so it needs its own reason; a check for existence
    // alone would let it through.
    fs::create_directories(dir_ / "folder.txt");
    const Case cases[] = {{dir_ / "missing.txt", "No such file or directory"},
                          {dir_ / "folder.txt", "it is a folder"}};
    for (const Case& c : cases) {
        options_.script = c.script;
        // Set by the build hook; it must still be false after the run, which shows the script is
        // opened before the scene is built.
        bool built = false;
        AppHooks hooks;
        hooks.build = [&built](Engine&, const AppOptions&) { built = true; };
        const RunResult r = runHeadless(options_, hooks);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.report, c.script.string() + ": cannot open the script: " + c.reason + "\n");
        EXPECT_FALSE(built) << "no scene for a script that cannot be played";
    }
}

// Without a display server SDL falls back to a driver that draws nowhere; a script played
// there would pass unseen. The run says there is no display instead (status 3).
TEST_F(AppHostTest, WithoutADisplayAWindowedRunEndsWithStatusThree) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = std::getenv(name)) {
            // Copied into strings before unsetenv, which may invalidate the pointer from getenv.
            // Variables that were not set are not saved and so stay unset afterwards.
            saved.emplace_back(name, v);
        }
        unsetenv(name);
    }
    options_.headless = false;
    options_.script = dir_ / "script.txt";
    // A well-formed script, so that status 3 can only come from the lack of a display and not from
    // a script error, which would be 2.
    std::ofstream(options_.script) << "tap-node Canvas/Tap\n";
    AppHooks hooks;
    hooks.build = buildCounter;
    const RunResult r = runApp(options_, hooks);
    // Put back before the checks, as the environment belongs to the whole process and later
    // windowed tests need their video driver.
    for (const auto& [name, value] : saved) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    EXPECT_EQ(r.exitCode, 3) << r.report;
    EXPECT_NE(r.report.find("no display"), std::string::npos) << r.report;
}

TEST_F(AppHostTest, HeadlessWithoutAScriptDrawsTheSceneAndSavesOneFrame) {
    // The build function alone is enough here; it converts to AppHooks with no pause or quit hook.
    const RunResult r = runHeadless(options_, buildCounter);
    ASSERT_EQ(r.exitCode, 0) << r.report;
    EXPECT_NE(r.report.find("without a script"), std::string::npos)
        << "a run that plays nothing says so: " << r.report;
    ASSERT_EQ(r.screenshots.size(), 1u);
    const ImageResult shot = loadImageFile(r.screenshots[0].string());
    ASSERT_TRUE(shot.ok()) << shot.error;
    // Nothing was tapped, so the background keeps its first colour.
    EXPECT_EQ(shot.image.at(20, 20), (Rgba{255, 255, 255, 255}));
}

TEST_F(AppHostTest, AStillWindowSleepsAndDrawsOnlyWhenSomethingChanges) {
    // A real window (SDL's dummy video driver in tests) on the system clock: the label changes
    // once at 0.3 s and the game quits at 0.6 s. At 60 frames a second that would be 36 frames
    // drawn; a window that sleeps while nothing moves draws the first picture and the change.
    std::uint64_t drawn = 0, frames = 0;
    bool changed = false;
    AppHooks hooks;
    hooks.build = [&changed](Engine& engine, const AppOptions& o) {
        buildCounter(engine, o);
        // Looked up after buildCounter has made the node. The pointer is used by a timer later in
        // the run, so the label has to stay in the scene until then.
        Text* label = engine.scene().find("Canvas/Count")->get<Text>();
        engine.loop().after(0.3, [label, &changed] {
            label->setLiteral("changed");
            changed = true;
        });
        engine.loop().after(0.6, [&engine] { engine.requestQuit(); });
    };
    // Two different counts: pictures drawn, and turns of the loop, which may pass without drawing.
    hooks.quit = [&](Engine& engine) {
        drawn = engine.framesDrawn();
        frames = engine.loop().frameCount();
    };
    const RunResult r = runApp(options_, hooks);
    ASSERT_EQ(r.exitCode, 0) << r.report;
    EXPECT_TRUE(changed);
    // The first picture and the changed label are the least that a correct run can draw.
    EXPECT_GE(drawn, 2u);
    EXPECT_LE(drawn, 5u) << "drawn only when something changed (and a refining frame or two)";
    EXPECT_LE(frames, 15u) << "woken by the timers and the idle tick, not every 1/60 s";
}

TEST_F(AppHostTest, AMinimisedWindowTellsTheGameAndDrawsNothingUntilRestored) {
    // Puts a window event in SDL's own queue, as the window system would. SDL copies the event, so
    // the local may go out of scope.
    auto windowEvent = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    std::vector<bool> pauses;
    std::vector<std::uint64_t> drawnAtPause;  // frames drawn when each pause/resume arrived
    std::uint64_t drawnAtEnd = 0;
    AppHooks hooks;
    hooks.build = [&](Engine& engine, const AppOptions& o) {
        buildCounter(engine, o);
        Text* label = engine.scene().find("Canvas/Count")->get<Text>();
        engine.loop().after(0.1, [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); });
        // Falls between minimising at 0.1 s and restoring at 0.4 s, so there is a change waiting
        // that would be drawn if the window were visible.
        engine.loop().after(0.25, [label] { label->setLiteral("while away"); });
        engine.loop().after(0.4, [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); });
        engine.loop().after(0.6, [&engine] { engine.requestQuit(); });
    };
    hooks.pause = [&](Engine& engine, bool paused) {
        pauses.push_back(paused);
        drawnAtPause.push_back(engine.framesDrawn());
    };
    hooks.quit = [&](Engine& engine) { drawnAtEnd = engine.framesDrawn(); };
    const RunResult r = runApp(options_, hooks);
    ASSERT_EQ(r.exitCode, 0) << r.report;
    // Must stop the test on a mismatch, since the checks below read the first two entries of
    // drawnAtPause, which is filled alongside pauses.
    ASSERT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(drawnAtPause[1], drawnAtPause[0]) << "nothing drawn while minimised";
    EXPECT_GT(drawnAtEnd, drawnAtPause[1]) << "drawn again once restored";
}

}  // namespace
}  // namespace catcorp::sdl
