/*
 * Draws real frames into a headless display and checks single pixels, or the bounding box of what
 * was drawn. The fixture writes two flat-coloured SVG pictures, wires an engine to the display and
 * hands back each frame as an image. The canvas is 1920 units high in the window shapes tested, so
 * most expected positions are canvas units times window height over 1920. Canvas and world
 * positions count upwards while image rows count downwards, which is why many checks subtract from
 * the bottom edge.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/svg_raster.h"
#include "test_dir.h"

namespace catcorp::sdl {
namespace {

namespace fs = std::filesystem;

// Compared exactly, so samples must lie well inside a flat area, away from blended edges.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBar{0, 0, 0, 255};

// An engine drawing into a headless display of the given size, with two test pictures:
// "Test/halves" (left half red, right half blue, 200x100) and "Test/white" (plain white).
class RenderTest : public ::testing::Test {
  protected:
    // Must be called first in each test, as it creates the engine and the display that the other
    // helpers use. The pictures are written before the display is made, with the test folder as
    // its only asset root.
    void open(int w, int h) {
        root_ = freshTestDir("catcorp_render");
        fs::create_directories(root_ / "sprites" / "Test");
        std::ofstream(root_ / "sprites" / "Test" / "halves.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
               R"(<rect width="100" height="100" fill="#f00"/><rect x="100" width="100" height="100" fill="#00f"/></svg>)";
        std::ofstream(root_ / "sprites" / "Test" / "white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill="#fff"/></svg>)";

        EngineConfig config;
        config.dataDir = root_ / "data";
        // A manual clock keeps real time out of the engine; tests step it by calling frame.
        config.clock = std::make_unique<ManualClock>();
        config.language = Language::Korean;
        engine_ = std::make_unique<Engine>(std::move(config));
        std::string error;
        display_ = SdlDisplay::create({true, w, h, "test"}, AssetPaths({root_}), error);
        ASSERT_TRUE(display_) << error;
        // The engine receives a plain pointer and the fixture keeps ownership, so the two have to
        // be separated again before either is destroyed.
        engine_->attachDisplay(display_.get());
    }
    void TearDown() override {
        // The engine is missing when a test never called open. Detaching comes first, then the
        // engine goes, and the display last, so the engine never points to a dead display.
        if (engine_) {
            engine_->attachDisplay(nullptr);
        }
        engine_.reset();
        display_.reset();
        fs::remove_all(root_);
    }
    RgbaImage draw() {
        // Asks for a redraw explicitly, so that a frame is drawn even when nothing in the scene
        // has changed since the last call.
        engine_->requestRedraw();
        engine_->frame(1.0 / 60.0);
        return display_->readFrame();
    }
    Node& uiImage(const char* name, const char* resource, Vec2 anchor, Vec2 size) {
        Node& n = engine_->scene().canvasRoot().createChild(name);
        n.setAnchor(anchor);
        // Using one point as both anchor and pivot sets the picture flush: {0, 0} puts its
        // bottom-left corner in the canvas's bottom-left corner, {1, 1} does the same at the top
        // right.
        n.setPivot(anchor);
        n.setSize(size);
        n.add<Image>(resource);
        return n;
    }
    // Bounding box (pixels) of the dark ink inside a rectangle, or empty when there is none.
    static Rect inkIn(const RgbaImage& img, const Rect& r) {
        // The box starts inside out, with the minimum past the far edge and the maximum at -1, so
        // a maximum still negative after the scan means that nothing was found.
        int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
        for (int y = std::max(0, int(r.y)); y < std::min(img.height, int(r.y + r.h)); ++y) {
            for (int x = std::max(0, int(r.x)); x < std::min(img.width, int(r.x + r.w)); ++x) {
                // Looks at the red channel only. Black and blue count as ink; white does not, and
                // neither does pure red, which lets the outline test measure black glyphs inside a
                // red ring.
                if (img.at(x, y).r < 128) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        if (x1 < 0) {
            return {};
        }
        // Both ends are included, hence the + 1: ink in columns 10 to 19 is 10 wide.
        return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }

    fs::path root_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlDisplay> display_;
};

TEST_F(RenderTest, APhoneOfAnotherShapeIsFilledAndTheCanvasGrowsToIt) {
    open(900, 1280);  // wider than 9:16: the canvas is 1920 high and 1350 wide, with no bars
    uiImage("Corner", "Test/halves", {0, 0}, {216, 108});  // bottom-left of the canvas
    uiImage("TopRight", "Test/halves", {1, 1}, {216, 108});
    const RgbaImage img = draw();
    // Two thirds of a pixel per canvas unit; 900 pixels of width are therefore 1350 units.
    const float s = 1280.0f / 1920.0f;
    EXPECT_EQ(engine_->scene().canvas().size(), (Vec2{1350, 1920}));
    // The picture is 216 units wide with its seam at 108, so 50 falls in the red half and 170 in
    // the blue one; 54 is half its height. In pixels the samples are at 33 and 113 from the left
    // edge.
    EXPECT_EQ(img.at(int(50 * s), 1280 - int(54 * s)), kRed);
    EXPECT_EQ(img.at(int(170 * s), 1280 - int(54 * s)), kBlue);
    EXPECT_EQ(img.at(900 - int(50 * s), int(54 * s)), kBlue);
    EXPECT_EQ(img.at(900 - int(170 * s), int(54 * s)), kRed);
    // The corners of the window are the canvas's.
    EXPECT_EQ(img.at(2, 1277), kRed);
    // Two pixels in from the corner, so even a narrow bar or gap at the edge would show.
    EXPECT_EQ(img.at(897, 2), kBlue);
}

TEST_F(RenderTest, AWindowWiderThanATabletIsLetterboxedAtFourByThree) {
    open(1280, 720);  // a landscape window: a 540 x 720 view in the middle, bars of 370 beside
    uiImage("Corner", "Test/halves", {0, 0}, {216, 108});
    uiImage("TopRight", "Test/halves", {1, 1}, {216, 108});
    const RgbaImage img = draw();
    // 720 / 1920 = 0.375 pixels per unit, which makes the 216x108 picture 81 pixels wide and about
    // 40 high.
    const float s = 720.0f / 1920.0f;
    // The view may be at most three quarters as wide as it is high: 720 x 3 / 4 = 540, and (1280 -
    // 540) / 2 leaves 370 on each side.
    EXPECT_EQ(engine_->scene().canvas().viewport(), (Rect{370, 0, 540, 720}));
    // The middle of the left bar, then of the right one, which starts at 370 + 540 = 910.
    EXPECT_EQ(img.at(185, 360), kBar);
    EXPECT_EQ(img.at(1095, 360), kBar);
    EXPECT_EQ(img.at(370 + int(50 * s), 720 - int(54 * s)), kRed);
    EXPECT_EQ(img.at(370 + int(170 * s), 720 - int(54 * s)), kBlue);
    EXPECT_EQ(img.at(910 - int(50 * s), int(54 * s)), kBlue);
    EXPECT_EQ(img.at(910 - int(170 * s), int(54 * s)), kRed);
    // Nothing spills into the bars.
    EXPECT_EQ(img.at(365, 715), kBar);
    // Five pixels outside the view, right beside the top-right picture; the check before it does
    // the same at the bottom left.
    EXPECT_EQ(img.at(915, 5), kBar);
}

TEST_F(RenderTest, ClicksInALetterboxedWindowReachTheButtonDrawnUnderThem) {
    open(1280, 720);  // bars of 370 pixels left and right
    int clicks = 0;
    Node& b = uiImage("Corner", "Test/halves", {0, 0}, {216, 108});
    b.add<Button>([&clicks] { ++clicks; });
    // Draws once before the clicks, so the picture read back below shows the button where the
    // clicks will look for it.
    draw();
    InputMapper mapper;
    mapper.setWindowSize(1280, 720, 1280, 720);
    auto click = [&](int x, int y) {
        std::vector<InputEvent> events;
        // Press and release at one spot, both through the same mapper. Each click ends released,
        // so the next starts clean.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            mapper.translate(e, events);
        }
        for (const InputEvent& ev : events) {
            engine_->input().push(ev);
        }
        // Gives the engine a few frames to take in the press and the release before the count is
        // read.
        for (int f = 0; f < 3; ++f) {
            engine_->frame(1.0 / 60.0);
        }
    };
    struct Case {
        int x, y;
        bool onButton;
        const char* where;
    };
    const RgbaImage img = display_->readFrame();
    // The button covers x from 370 to 451 and about the lowest 40 rows. So 385 and 440 lie on
    // either side of its seam near 410, 350 is in the bar and 470 is in the view but past the
    // button.
    for (const Case c :
         {Case{385, 715, true, "on the button's red half"},
          Case{440, 700, true, "on its blue half"}, Case{350, 715, false, "in the bar beside it"},
          Case{470, 715, false, "right of it"}}) {
        // Compares with the count before this click, so each case is judged alone.
        const int before = clicks;
        click(c.x, c.y);
        EXPECT_EQ(clicks - before, c.onButton ? 1 : 0)
            << c.where << " (" << c.x << "," << c.y << ")";
        // The picture agrees: the button's colours are under exactly the clicks that hit it.
        const Rgba under = img.at(c.x, c.y);
        EXPECT_EQ(under == kRed || under == kBlue, c.onButton) << c.where;
    }
}

TEST_F(RenderTest, WorldSpritesLandWhereTheCameraSaysAndAreClippedToTheView) {
    // 600 x 21 / 9 = 1400, which leaves bars of 50 pixels at the top and bottom.
    open(600, 1500);  // taller than 21:9: bars above and below a 600 x 1400 view
    Camera& cam = engine_->camera();
    cam.setPosition(Vec2{0, 0});
    cam.setOrthographicSize(5);
    Node& n = engine_->scene().world().createChild("Sign");
    n.setPosition(Vec2{1, 2});
    // Centred on (1, 2) and two units wide, so it spans x from 0 to 2 with the seam at 1. The
    // samples at 0.5 and 1.5 fall in the middle of each half.
    n.add<Sprite>("Test/halves", Vec2{2, 1});
    Node& big = engine_->scene().world().createChild("Big");
    big.setPosition(Vec2{0, -5});
    // Spans y from -7 to -3 and crosses the lower edge of the view, so without clipping it would
    // paint into the bar.
    big.add<Sprite>("Test/halves", Vec2{40, 4});  // far wider than the view
    const RgbaImage img = draw();
    const Vec2 left = cam.worldToScreen({0.5f, 2});
    const Vec2 right = cam.worldToScreen({1.5f, 2});
    EXPECT_EQ(img.at(int(left.x), int(left.y)), kRed);
    EXPECT_EQ(img.at(int(right.x), int(right.y)), kBlue);
    const Rect view = engine_->scene().canvas().viewport();
    ASSERT_GT(view.y, 0);
    // Five pixels below the view, where only the bar may show; the next line looks five pixels
    // above the same edge and must find the sprite.
    EXPECT_EQ(img.at(360, int(view.y + view.h) + 5), kBar);
    EXPECT_EQ(img.at(10, int(view.y + view.h) - 5), kRed);
}

TEST_F(RenderTest, TextIsDrawnInsideItsBoxAtItsAlignment) {
    open(720, 1280);
    Node& bg = engine_->scene().canvasRoot().createChild("Paper");
    bg.stretchToParent();
    bg.add<Image>("Test/white");
    struct Case {
        const char* name;
        HAlign h;
        VAlign v;
        float anchorY;
        bool wrap;  // wrapped text is laid out by the font's own line alignment
    };
    // The anchors are 0.2 apart, which is 256 pixels here. A box is 160 pixels high and searched
    // with 40 more on each side, 240 in all, so no search reaches into a neighbour's text.
    const Case cases[] = {{"Left", HAlign::Left, VAlign::Top, 0.8f, true},
                          {"Center", HAlign::Center, VAlign::Middle, 0.6f, false},
                          {"Right", HAlign::Right, VAlign::Bottom, 0.4f, false},
                          {"RightWrapped", HAlign::Right, VAlign::Top, 0.2f, true}};
    for (const Case& c : cases) {
        Node& n = engine_->scene().canvasRoot().createChild(c.name);
        n.setAnchor({0.5f, c.anchorY});
        n.setSize({900, 240});
        Text& t = n.add<Text>("확인 OK 確認", 60.0f);
        t.setColor(Color::black());
        t.setAlignment(c.h, c.v);
        t.setWrap(c.wrap);
    }
    const RgbaImage img = draw();
    for (const Case& c : cases) {
        const Node* n = engine_->scene().find(c.name);
        ASSERT_NE(n, nullptr);
        const Rect box = engine_->scene().screenRectOf(*n);
        // Searches beyond the box on purpose; looking only inside it could not reveal text that
        // runs over.
        const Rect ink = inkIn(img, {box.x - 40, box.y - 40, box.w + 80, box.h + 80});
        ASSERT_FALSE(ink.empty()) << c.name << ": no text drawn";
        EXPECT_GE(ink.x, box.x) << c.name;
        EXPECT_LE(ink.x + ink.w, box.x + box.w) << c.name;
        EXPECT_GE(ink.y, box.y) << c.name;
        EXPECT_LE(ink.y + ink.h, box.y + box.h) << c.name;
        const float slack = 0.25f * box.h;  // the font's own side bearings and line gap
        // The horizontal alignment picks the checks. In the table Left goes with Top and Center
        // with Middle, so only Right has to look at the vertical alignment as well. A new row that
        // pairs them differently needs its own check here.
        switch (c.h) {
            case HAlign::Left:
                EXPECT_LT(ink.x - box.x, 10) << c.name;
                EXPECT_LT(ink.y - box.y, slack) << c.name;
                break;
            case HAlign::Center:
                EXPECT_NEAR(ink.x + ink.w / 2, box.x + box.w / 2, 10) << c.name;
                EXPECT_NEAR(ink.y + ink.h / 2, box.y + box.h / 2, slack) << c.name;
                break;
            case HAlign::Right:
                EXPECT_LT(box.x + box.w - (ink.x + ink.w), 10) << c.name;
                if (c.v == VAlign::Bottom) {
                    EXPECT_LT(box.y + box.h - (ink.y + ink.h), slack) << c.name;
                } else {
                    EXPECT_LT(ink.y - box.y, slack) << c.name;
                }
                break;
        }
    }
}

TEST_F(RenderTest, LongTextWrapsOrShrinksToStayInItsBox) {
    open(720, 1280);
    Node& bg = engine_->scene().canvasRoot().createChild("Paper");
    bg.stretchToParent();
    bg.add<Image>("Test/white");
    const char* longText =
        "고양이 회사의 직원들이 오늘도 열심히 일하고 있습니다 고양이 회사의 직원들";
    Node& wrapped = engine_->scene().canvasRoot().createChild("Wrapped");
    wrapped.setAnchor({0.5f, 0.7f});
    wrapped.setSize({500, 400});
    // Wrapping is not switched off here, unlike for the other label, so this text may use several
    // lines at its full size.
    wrapped.add<Text>(longText, 48.0f).setColor(Color::black());
    Node& shrunk = engine_->scene().canvasRoot().createChild("Shrunk");
    shrunk.setAnchor({0.5f, 0.3f});
    shrunk.setSize({500, 80});
    Text& t = shrunk.add<Text>(longText, 48.0f);
    t.setColor(Color::black());
    // On a single line the text can stay inside its box only by getting smaller.
    t.setWrap(false);
    t.setAutoSize(8.0f);
    const RgbaImage img = draw();
    for (const char* name : {"Wrapped", "Shrunk"}) {
        const Rect box = engine_->scene().screenRectOf(*engine_->scene().find(name));
        const Rect ink = inkIn(img, {box.x - 100, box.y - 100, box.w + 200, box.h + 200});
        ASSERT_FALSE(ink.empty()) << name;
        EXPECT_GE(ink.x, box.x) << name;
        EXPECT_LE(ink.x + ink.w, box.x + box.w) << name;
        EXPECT_GE(ink.y, box.y) << name;
        EXPECT_LE(ink.y + ink.h, box.y + box.h) << name;
    }
    // The wrapped text took several lines of the full size.
    const Rect wbox = engine_->scene().screenRectOf(*engine_->scene().find("Wrapped"));
    // 48 units are 32 pixels in this window, so the ink must be more than 64 pixels high, beyond
    // what one line of this size takes up.
    EXPECT_GT(inkIn(img, wbox).h, 48.0f * (720.0f / 1080.0f) * 2);
}

TEST_F(RenderTest, AnOutlineRingsTheGlyphsEvenlyUnderThemAndOnlyWhenAsked) {
    open(720, 1280);
    Node& bg = engine_->scene().canvasRoot().createChild("Paper");
    bg.stretchToParent();
    bg.add<Image>("Test/white");
    const float outline = 6.0f;                       // canvas units
    const float ringPx = outline * 720.0f / 1080.0f;  // 4 pixels in this window
    // Both labels share text, size and weight and differ only in the outline, so the plain one
    // shows where the glyphs belong.
    auto label = [&](const char* name, float anchorY, bool ringed) {
        Node& n = engine_->scene().canvasRoot().createChild(name);
        n.setAnchor({0.5f, anchorY});
        n.setSize({600, 160});
        Text& t = n.add<Text>("1,080 WM", 90.0f);
        t.setBold(true);
        t.setColor(Color::black());
        if (ringed) {
            t.setOutline(Color::rgb8(255, 0, 0), outline);
        }
    };
    label("Plain", 0.7f, false);
    label("Ringed", 0.3f, true);
    const RgbaImage img = draw();
    // Bounding box of the red ring's own pixels (not its blend into the black glyphs or the
    // white paper) inside a rectangle.
    auto redIn = [&](const Rect& r) {
        int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
        for (int y = std::max(0, int(r.y)); y < std::min(img.height, int(r.y + r.h)); ++y) {
            for (int x = std::max(0, int(r.x)); x < std::min(img.width, int(r.x + r.w)); ++x) {
                const Rgba p = img.at(x, y);
                // Strong red with little green and blue: the blend into white has too much green
                // and blue, the blend into black too little red.
                if (p.r > 200 && p.g < 90 && p.b < 90) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    };
    auto around = [](const Rect& box) {
        // Thirty pixels of margin are far more than the 4-pixel ring, so an outline that is too
        // wide is measured in full and not cut off.
        return Rect{box.x - 30, box.y - 30, box.w + 60, box.h + 60};
    };
    const Rect plainBox = engine_->scene().screenRectOf(*engine_->scene().find("Plain"));
    const Rect ringedBox = engine_->scene().screenRectOf(*engine_->scene().find("Ringed"));
    EXPECT_TRUE(redIn(around(plainBox)).empty()) << "a text without an outline has none";

    // Ink means a low red channel, so the red ring is not counted and both measurements cover the
    // glyphs alone.
    const Rect plainInk = inkIn(img, around(plainBox));
    const Rect ink = inkIn(img, around(ringedBox));
    const Rect ring = redIn(around(ringedBox));
    ASSERT_FALSE(plainInk.empty());
    ASSERT_FALSE(ink.empty()) << "the glyphs are drawn over their outline";
    ASSERT_FALSE(ring.empty()) << "no outline drawn";
    // The glyphs stand where they would without the outline.
    EXPECT_NEAR(ink.x - ringedBox.x, plainInk.x - plainBox.x, 1.0f);
    // The positions are compared relative to each label's own box, and one pixel of tolerance
    // covers smoothing at the edges.
    EXPECT_NEAR(ink.w, plainInk.w, 1.0f);
    EXPECT_NEAR(ink.h, plainInk.h, 1.0f);
    // The ring reaches past the glyphs by its width on every side, the same on each.
    const float margins[] = {ink.x - ring.x, ring.x + ring.w - (ink.x + ink.w), ink.y - ring.y,
                             ring.y + ring.h - (ink.y + ink.h)};
    const char* sides[] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        // With a 4-pixel ring each margin must be between 2 and 5.5 pixels. The lower limit is
        // looser because blended edge pixels count neither as red nor always as ink.
        EXPECT_GE(margins[i], ringPx - 2.0f) << sides[i];
        EXPECT_LE(margins[i], ringPx + 1.5f) << sides[i];
    }
}

TEST_F(RenderTest, AGrowingDialogReusesSizeStepsAndSettlesOnExactPictures) {
    open(720, 1280);
    Node& dialog = uiImage("Dialog", "Test/halves", {0.5f, 0.5f}, {800, 400});
    Node& label = dialog.createChild("Label");
    label.setSize({700, 120});
    label.add<Text>("고양이 회사에 오신 것을 환영합니다", 48.0f).setColor(Color::black());
    bool refinedWhileGrowing = false;
    // 41 frames, each with its own scale: 0.2 + 0.02 x 40 = 1.0 at the last one.
    for (int f = 0; f <= 40; ++f) {  // scale 0.2 .. 1.0, a new size every frame
        dialog.setScale(0.2f + 0.02f * float(f));
        draw();
        // Collected over the whole growth, since a single frame may happen to match a size step
        // exactly.
        refinedWhileGrowing = refinedWhileGrowing || display_->scene().wantsRefinement();
    }
    EXPECT_TRUE(refinedWhileGrowing) << "sizes in between come from stand-ins";
    // With a picture per frame there would be 41; the limit of 16 shows that neighbouring sizes
    // share one.
    EXPECT_LE(display_->scene().texts().size(), 16u)
        << "a text picture per size step, not per frame";
    EXPECT_LE(display_->scene().sprites().rasterisations(), 16u);
    for (int f = 0; f < SpriteCache::kExactAfter; ++f) {
        draw();
    }
    EXPECT_FALSE(display_->scene().wantsRefinement()) << "held still, everything is exact";
}

TEST_F(RenderTest, ScreenshotWritesThePixelsOfTheFrame) {
    open(360, 640);
    // As wide as the canvas: 360 x 180 pixels in the middle of the window, from row 230 to 410,
    // with the seam at column 180.
    uiImage("Sign", "Test/halves", {0.5f, 0.5f}, {1080, 540});
    const RgbaImage frame = draw();
    const fs::path file = root_ / "shots" / "frame.png";
    // An empty string means success. The shots folder does not exist yet, so the screenshot has to
    // create it.
    ASSERT_EQ(display_->screenshot(file), "");
    const ImageResult back = loadImageFile(file.string());
    ASSERT_TRUE(back.ok()) << back.error;
    // PNG is lossless, so the file must give back the very same pixels.
    EXPECT_EQ(back.image.pixels, frame.pixels);
    EXPECT_EQ(back.image.at(90, 320), kRed);
    EXPECT_EQ(back.image.at(270, 320), kBlue);
    // A spot above the picture where no node draws; the saved image must be opaque there too.
    EXPECT_EQ(back.image.at(180, 10).a, 255);
    std::ofstream(root_ / "plain-file") << "x";
    // The parent is an ordinary file, so no folder can be made there and the call has to return an
    // error text.
    EXPECT_NE(display_->screenshot(root_ / "plain-file" / "x.png"), "");
}

}  // namespace
}  // namespace catcorp::sdl
