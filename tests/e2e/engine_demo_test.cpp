/*
 * Plays a script against the demo screen in a headless display, then reads the saved screenshots
 * back and checks their pixels. The fixture wires engine, display, text measurer and asset loader
 * together and builds the demo. While the script plays, it records where the nodes are at the
 * moment of each screenshot. The test pairs each picture with its recorded rectangles, so its
 * checks follow the real layout instead of fixed pixel positions. Colours are compared with a
 * tolerance, by counting pixels that do or don't match inside a region.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "platform/engine.h"
#include "platform/script/script.h"
#include "platform/script/script_player.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/svg_raster.h"

namespace catcorp {
namespace {

using sdl::Rgba;
using sdl::RgbaImage;

// The same 9:16 shape as the 1080 x 1920 canvas at two thirds of its size: 240 canvas units are
// 160 pixels.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Compares each channel on its own, bounds included, and ignores alpha.
bool near(Rgba c, const int (&want)[3], int tolerance) {
    return std::abs(c.r - want[0]) <= tolerance && std::abs(c.g - want[1]) <= tolerance &&
           std::abs(c.b - want[2]) <= tolerance;
}

std::string show(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Pixels of `image` inside `rect` (shrunk by `inset` on every side) that match `colour`.
int countNear(const RgbaImage& image, Rect rect, const int (&colour)[3], int tolerance,
              float inset = 0) {
    int count = 0;
    // Edges are cut to whole pixels and the far edge is left out: y = 10.6 with h = 4 covers rows
    // 10 to 13. Pixels beyond the image are skipped, so a rectangle may hang over its border.
    for (int y = static_cast<int>(rect.y + inset); y < static_cast<int>(rect.y + rect.h - inset);
         ++y) {
        for (int x = static_cast<int>(rect.x + inset);
             x < static_cast<int>(rect.x + rect.w - inset); ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
                near(image.at(x, y), colour, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

// Pixels inside `outer` but outside every rectangle of `holes` (each grown by `margin`) that do
// NOT match `colour`.
int countOffColourOutside(const RgbaImage& image, Rect outer, const std::vector<Rect>& holes,
                          const int (&colour)[3], int tolerance, float margin) {
    // Unlike countNear, this doesn't check against the image's size, so `outer` must lie wholly
    // inside the image. An empty `outer` gives 0.
    int count = 0;
    for (int y = static_cast<int>(outer.y); y < static_cast<int>(outer.y + outer.h); ++y) {
        for (int x = static_cast<int>(outer.x); x < static_cast<int>(outer.x + outer.w); ++x) {
            // Tests the pixel's centre, hence the half.
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inHole = false;
            for (const Rect& hole : holes) {
                // The margin keeps a hole's edge pixels, where two colours may blend, out of the
                // count.
                Rect grown{hole.x - margin, hole.y - margin, hole.w + 2 * margin,
                           hole.h + 2 * margin};
                inHole = inHole || grown.contains(p);
            }
            if (!inHole && !near(image.at(x, y), colour, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

// Where things were on screen when a screenshot was taken.
struct ShotLayout {
    std::filesystem::path file;
    Rect title, swatch, panel, message, close, list, openButton;
};

class EngineDemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("catcorp-e2e-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        EngineConfig config;
        config.dataDir = dir_ / "data";
        config.language = Language::Korean;
        config.clock = std::make_unique<ManualClock>();
        engine_ = std::make_unique<Engine>(std::move(config));

        // The test data root is added to a local copy, which both the display and the asset loader
        // are given; the swatch picture is found through it.
        AssetPaths paths = engine_->assetPaths();
        paths.addRoot(std::filesystem::path(CATCORP_SOURCE_DIR) / "tests/e2e/data");
        std::string error;
        sdl::SdlDisplay::Config displayConfig;
        displayConfig.headless = true;
        displayConfig.width = kWidth;
        displayConfig.height = kHeight;
        display_ = sdl::SdlDisplay::create(displayConfig, paths, error);
        // A failed assertion here leaves SetUp and skips the test body, so nothing uses a null
        // display; TearDown still runs.
        ASSERT_TRUE(display_) << error;
        // The engine gets a plain pointer while the fixture keeps ownership, so the display has to
        // outlive the engine.
        engine_->attachDisplay(display_.get());
        Engine* engine = engine_.get();
        engine_->attachTextMeasurer(std::make_unique<sdl::SdlTextMeasurer>(
            [engine] { return engine->localization().language(); }));
        engine_->attachAssets(std::make_unique<sdl::SdlAssetLoader>(
            paths, [engine](std::function<void()> f) { engine->queue().post(std::move(f)); }));
        demo_ = buildEngineDemo(*engine_);
    }

    void TearDown() override {
        // The engine goes first because it holds a pointer to the display. Left to the destructor,
        // the members would go in reverse order of declaration, display before engine.
        engine_.reset();
        display_.reset();
        if (HasFailure()) {
            std::printf("screenshots kept in %s\n", (dir_ / "shots").c_str());
        } else {
            std::filesystem::remove_all(dir_);
        }
    }

    ShotLayout layoutNow(std::filesystem::path file) const {
        const Scene& scene = engine_->scene();
        // A path that matches no node gives an empty rectangle instead of a null dereference.
        auto rectOf = [&](const char* path) {
            const Node* node = scene.find(path);
            return node != nullptr ? scene.screenRectOf(*node) : Rect{};
        };
        // The values fill ShotLayout in its order of declaration. All but the first are Rects, so
        // the compiler wouldn't notice two of them swapped.
        return {std::move(file),
                scene.screenRectOf(*demo_.title),
                scene.screenRectOf(*demo_.swatch),
                scene.screenRectOf(*demo_.panel),
                scene.screenRectOf(*demo_.message),
                rectOf("Canvas/Dialog/Panel/Close"),
                scene.screenRectOf(*demo_.list),
                rectOf("Canvas/OpenDialog")};
    }

    // Plays the script frame by frame like the app host does, noting the layout each time a
    // screenshot is written (no frame runs between the shot and the note).
    ScriptStatus play(ScriptPlayer& player) {
        // A cap for a script that never ends: 100,000 frames of 1/60 s are about 1,667 simulated
        // seconds. Running out returns Running, which the test's check for Passed rejects.
        for (int frame = 0; frame < 100'000; ++frame) {
            // A longer list after the update means a new screenshot. Only the newest is recorded,
            // so this relies on an update taking at most one.
            const std::size_t before = player.screenshots().size();
            const ScriptStatus status = player.update(1.0 / 60.0);
            if (player.screenshots().size() > before) {
                shots_.push_back(layoutNow(player.screenshots().back()));
            }
            if (status != ScriptStatus::Running) {
                return status;
            }
            // The engine moves on only after the layout is noted; a frame in between could shift
            // an animated node away from where the picture shows it.
            engine_->frame(1.0 / 60.0);
        }
        return ScriptStatus::Running;
    }

    // Returns null for a name that was not recorded. The pointer leads into shots_, so it must not
    // be kept while more shots are added.
    const ShotLayout* shot(const std::string& name) const {
        for (const auto& s : shots_) {
            if (s.file.filename() == name + ".png") {
                return &s;
            }
        }
        return nullptr;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<sdl::SdlDisplay> display_;
    EngineDemo demo_;
    std::vector<ShotLayout> shots_;
};

TEST_F(EngineDemoTest, ScriptPlaysTheDemoAndItsScreenshotsShowIt) {
    auto parsed = loadScriptFile(std::string(CATCORP_SOURCE_DIR) + "/tests/e2e/data/demo.txt");
    ASSERT_TRUE(parsed.ok()) << formatScriptParseErrors(parsed);
    ScriptPlayer player(std::move(parsed.script), *engine_, {dir_ / "shots"});
    ASSERT_EQ(play(player), ScriptStatus::Passed) << player.failure().describe();
    EXPECT_EQ(*demo_.taps, 3);

    // The dialog, popped open over the dimmed screen: its message is drawn, and only inside
    // the message's box; the rest of the panel (but its button) is plain panel colour.
    const ShotLayout* open = shot("dialog");
    ASSERT_NE(open, nullptr);
    auto dialogImage = sdl::loadImageFile(open->file.string());
    ASSERT_TRUE(dialogImage.error.empty()) << dialogImage.error;
    const RgbaImage& dialog = dialogImage.image;
    ASSERT_EQ(dialog.width, kWidth);
    ASSERT_EQ(dialog.height, kHeight);
    ASSERT_FALSE(open->message.empty());
    // The wide tolerance also takes in softened glyph edges: red 79 accepts 39 to 119.
    EXPECT_GT(countNear(dialog, open->message, kDemoInk, 40), 300)
        << "the dialog's message should be drawn in ink inside its box";
    EXPECT_EQ(countOffColourOutside(dialog, open->panel, {open->message, open->close}, kDemoPanel,
                                    6, 2.0f),
              0)
        << "the panel outside the message box and the button should be plain";
    // At the top of its pop the panel is drawn a tenth larger than when it has settled.
    const ShotLayout* pop = shot("dialog-pop");
    ASSERT_NE(pop, nullptr);
    // Accepts a ratio from 1.075 to 1.125, since a shot falls on a whole frame and may miss the
    // exact peak.
    EXPECT_NEAR(pop->panel.w / open->panel.w, 1.1f, 0.025f);
    EXPECT_NEAR(pop->panel.h / open->panel.h, 1.1f, 0.025f);
    auto popImage = sdl::loadImageFile(pop->file.string());
    ASSERT_TRUE(popImage.error.empty()) << popImage.error;
    const Rect grown{pop->panel.x + 3, pop->panel.y + 3, pop->panel.w - 6, 4};
    // A strip from 8 to 4 pixels above the settled panel's top edge, so a panel still a little too
    // large would show up in it.
    const Rect settledTop{open->panel.x + 3, open->panel.y - 8, open->panel.w - 6, 4};
    EXPECT_EQ(countNear(popImage.image, grown, kDemoPanel, 6), static_cast<int>(grown.w) * 4)
        << "the panel's top edge at the top of the pop";
    // Panel white differs from the pale background by 11 in green and 25 in blue, so a tolerance
    // of 6 never takes one for the other.
    EXPECT_EQ(countNear(dialog, settledTop, kDemoPanel, 6), 0)
        << "once settled, the panel no longer reaches that high";

    // Behind the dialog the screen is dimmed: the title's background is darker than it was.
    const Rgba dimmed =
        dialog.at(static_cast<int>(open->title.x) + 2, static_cast<int>(open->title.y) + 2);
    // Half-opaque black over a red of 255 leaves about 128, while the undimmed background would
    // still read 255.
    EXPECT_LT(dimmed.r, 160) << show(dimmed);

    // After scrolling: the picture from SVG with its two colours, the title inside its box,
    // and list rows clipped to the list's window.
    const ShotLayout* scrolled = shot("scrolled");
    ASSERT_NE(scrolled, nullptr);
    auto listImage = sdl::loadImageFile(scrolled->file.string());
    ASSERT_TRUE(listImage.error.empty()) << listImage.error;
    const RgbaImage& screen = listImage.image;
    const Rect s = scrolled->swatch;
    // Checked before sampling, because an empty rectangle would put the samples at the image's
    // corner.
    ASSERT_FALSE(s.empty());
    constexpr int kGold[3] = {184, 122, 1};
    constexpr int kPurple[3] = {111, 60, 227};
    // Three samples lie on the swatch's middle row: its centre, 15% in from the left edge (24 of
    // 160 pixels) and 4 pixels outside it.
    const Rgba centre = screen.at(static_cast<int>(s.x + s.w / 2), static_cast<int>(s.y + s.h / 2));
    EXPECT_TRUE(near(centre, kGold, 10)) << show(centre);
    const Rgba rim =
        screen.at(static_cast<int>(s.x + s.w * 0.15f), static_cast<int>(s.y + s.h / 2));
    EXPECT_TRUE(near(rim, kPurple, 10)) << show(rim);
    const Rgba beside = screen.at(static_cast<int>(s.x) - 4, static_cast<int>(s.y + s.h / 2));
    EXPECT_TRUE(near(beside, kDemoBackground, 6)) << show(beside);

    EXPECT_GT(countNear(screen, scrolled->title, kDemoInk, 40), 300);
    // Adds a band of 20 pixels above and below the title's box. The nearest greeting starts 35
    // units lower, about 23 pixels, so the band holds only background.
    const Rect aboveAndBelowTitle{scrolled->title.x, scrolled->title.y - 20, scrolled->title.w,
                                  scrolled->title.h + 40};
    EXPECT_EQ(countOffColourOutside(screen, aboveAndBelowTitle, {scrolled->title}, kDemoBackground,
                                    6, 1.0f),
              0)
        << "the title must stay inside its box";

    // Between the open-dialog button and the top of the list only background shows: the rows
    // scrolled past the top are clipped.
    const Rect gap = Rect::fromMinMax({scrolled->list.x, scrolled->openButton.max().y + 2},
                                      {scrolled->list.max().x, scrolled->list.y - 2});
    // An empty gap would count no pixels and let the next check pass without looking at anything.
    // By the layout the gap is 50 units, about 33 pixels, less 2 at each end.
    ASSERT_FALSE(gap.empty());
    EXPECT_EQ(countOffColourOutside(screen, gap, {}, kDemoBackground, 6, 0), 0);
}

}  // namespace
}  // namespace catcorp
