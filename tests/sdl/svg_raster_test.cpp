/*
 * Checks the SVG and PNG helpers under the sprite cache: drawing SVG text to an RGBA image,
 * reading a drawing's natural size, and writing and loading PNGs. Results carry either an image or
 * an error text, so tests check ok() before they look at pixels. writePng reports through its
 * returned string instead, where empty means success.
 */
#include "platform/sdl/svg_raster.h"
#include "test_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace catcorp::sdl {
namespace {

// A 100x50 drawing: left half red, right half a blue rounded box on transparent ground.
constexpr const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <rect x="60" y="10" width="30" height="30" rx="5" fill="#0000ff" fill-opacity="0.5"/>
</svg>)";

TEST(SvgRaster, ColoursLandWhereTheDrawingPutsThemAtTheRequestedSize) {
    // Drawn at twice its own size, every point doubles.
    ImageResult r = rasterizeSvgText(kHalves, 200, 100);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.image.width, 200);
    ASSERT_EQ(r.image.height, 100);
    // Halve a point to find it in the drawing: (40, 50) is (20, 25) in the red half, (150, 50) is
    // (75, 25) in the blue box, and (110, 5) falls in the gap between them.
    EXPECT_EQ(r.image.at(40, 50), (Rgba{255, 0, 0, 255}));
    const Rgba blue = r.image.at(150, 50);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(blue.r, 0);
    // 0.5 * 255 is 127.5, so either rounding passes. Blue stays at 255 above because colour is not
    // multiplied by alpha.
    EXPECT_NEAR(blue.a, 128, 2);  // half opacity, straight alpha
    EXPECT_EQ(r.image.at(110, 5).a, 0);
}

TEST(SvgRaster, OneSideZeroKeepsTheAspectRatio) {
    struct Case {
        int w, h, wantW, wantH;
    };
    // A zero side is derived from the other: height 25 gives 25 * 100 / 50 = 50 wide. Two zeros
    // mean the drawing's own size.
    for (const Case c : {Case{0, 25, 50, 25}, Case{300, 0, 300, 150}, Case{0, 0, 100, 50}}) {
        ImageResult r = rasterizeSvgText(kHalves, c.w, c.h);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.image.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(r.image.height, c.wantH) << c.w << "x" << c.h;
    }
}

TEST(SvgRaster, FailuresNameTheirCause) {
    EXPECT_NE(rasterizeSvgFile("/nonexistent/x.svg", 10, 10).error.find("/nonexistent/x.svg"),
              std::string::npos);
    EXPECT_FALSE(rasterizeSvgText("this is not a drawing", 10, 10).ok());
    EXPECT_FALSE(rasterizeSvgText(kHalves, -1, 10).ok());
    EXPECT_FALSE(rasterizeSvgText(kHalves, 100000, 10).ok());
    EXPECT_FALSE(loadImageFile("/nonexistent/x.png").ok());
}

TEST(SvgRaster, PngRoundTripKeepsEveryPixel) {
    RgbaImage img(3, 2);
    img.set(0, 0, {255, 0, 0, 255});
    img.set(1, 0, {0, 255, 0, 128});
    // Low alpha is the hard case: premultiplied, 10 would shrink to about 10 * 40 / 255 = 1.6 and
    // could not be restored exactly.
    img.set(2, 1, {10, 20, 30, 40});
    const auto path = freshTestDir("catcorp_png") / "round-trip.png";
    ASSERT_EQ(writePng(img, path.string()), "");
    ImageResult back = loadImageFile(path.string());
    std::filesystem::remove_all(path.parent_path());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.image.width, 3);
    EXPECT_EQ(back.image.height, 2);
    EXPECT_EQ(back.image.pixels, img.pixels);

    EXPECT_NE(writePng(img, "/nonexistent-dir/out.png"), "");
    EXPECT_NE(writePng(RgbaImage{}, path.string()), "");
}

TEST(SvgRaster, NaturalSizeFromAttributesOrViewBox) {
    struct Case {
        const char* svg;
        bool ok;
        double w, h;
    };
    // The rows cover either quote style, a px suffix, a percentage width that gives way to the
    // viewBox, and commas as separators. Neither the tag svgx nor the attribute stroke-width may
    // pass for svg or width.
    const Case cases[] = {
        {R"(<svg width="120" height="80"></svg>)", true, 120, 80},
        {R"(<?xml version="1.0"?><svg xmlns="x" width='64px' height='32px'/>)", true, 64, 32},
        {R"(<svg viewBox="0 0 300 150" width="100%"></svg>)", true, 300, 150},
        {R"(<svg viewBox="0,0,10,20"></svg>)", true, 10, 20},
        {R"(<svgx width="1" height="1"/>)", false, 0, 0},
        {R"(<svg stroke-width="3"></svg>)", false, 0, 0},
        {"no svg here", false, 0, 0},
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        EXPECT_EQ(svgNaturalSize(c.svg, w, h), c.ok) << c.svg;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.svg;
            EXPECT_EQ(h, c.h) << c.svg;
        }
    }
}

}  // namespace
}  // namespace catcorp::sdl
