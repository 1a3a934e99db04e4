/*
 * Exercises a sprite cache end to end against a software renderer, using a red and blue SVG and a
 * 3x2 PNG written to a folder of the test's own. Tests ask for pictures by name and size, then
 * compare texture pointers, raster sizes and the running count of rasterisations to tell a reused
 * raster from a new one. The count is the main evidence, since a returned picture does not show
 * whether it was made just now. Some requests are repeated SpriteCache::kExactAfter times, because
 * a raster of exactly the requested size is owed only to a size that holds steady.
 */
#include "platform/sdl/sprite_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/surface_pixels.h"
#include "platform/sdl/svg_raster.h"
#include "test_dir.h"

namespace catcorp::sdl {
namespace {

namespace fs = std::filesystem;

class SpriteCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = freshTestDir("catcorp_sprites");
        fs::create_directories(root_ / "Test");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test can read it. Red fills x 0 to 100 and blue 100 to 200, so one
        // pixel's colour tells which half it came from.
        std::ofstream(root_ / "Test" / "halves.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
               R"(<rect width="100" height="100" fill="#f00"/><rect x="100" width="100" height="100" fill="#00f"/></svg>)";
        RgbaImage png(3, 2);
        png.set(0, 0, {0, 255, 0, 255});
        ASSERT_EQ(writePng(png, (root_ / "Test" / "tiny.png").string()), "");
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        // The renderer draws into target_, so it has to go before the surface does.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        fs::remove_all(root_);
    }
    // Pixels of a cached texture, read back through a render target of its size.
    RgbaImage pixelsOf(const SpriteCache::Picture& pic) {
        // Only the size of pic is used. An SDL texture belongs to the renderer that made it, so
        // the picture is made again here with a renderer whose target can be read back.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SpriteCache local(r, {root_});
        const auto& again = local.get("Test/halves", float(pic.width), float(pic.height));
        // With the get above, this loop brings the requests to kExactAfter, so the get that
        // follows finds the exact raster.
        for (int i = 1; i < SpriteCache::kExactAfter; ++i) {
            local.get("Test/halves", float(pic.width), float(pic.height));
        }
        const auto& exact = local.get("Test/halves", float(pic.width), float(pic.height));
        (void)again;
        // Without blending, the copy carries the texture's own alpha to the surface instead of
        // mixing it with what is there.
        SDL_SetTextureBlendMode(exact.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, exact.texture, nullptr, nullptr);
        RgbaImage out = surfaceToRgba(s);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
        return out;
    }
    fs::path root_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SpriteCacheTest, AnAnimationReusesSizeStepsAndASteadySizeGetsItsOwnRaster) {
    // The first root does not exist, so the picture has to be found by going on to the second.
    SpriteCache cache(renderer_, {root_ / "missing", root_});
    // A dialog popping open: 120 frames, each a new size from 8 to 512 pixels wide.
    for (int f = 0; f < 120; ++f) {
        const float w = 8.0f + (512.0f - 8.0f) * float(f) / 119.0f;
        const auto& pic = cache.get("Test/halves", w, w / 2);
        ASSERT_NE(pic.texture, nullptr);
        EXPECT_GE(pic.width, static_cast<int>(w)) << "never drawn from a smaller raster";
        // A quarter octave is a factor of about 1.19, so the next step up is under 1.2 times the
        // request; the 4 pixels allow for rounding at small sizes. At w = 100 the limit is 124.
        EXPECT_LE(pic.width, static_cast<int>(w * 1.2f) + 4) << "nor from a much larger one";
    }
    // From 8 to 512 is six octaves, or 24 quarter steps and 25 sizes with both ends counted; 26
    // leaves one to spare.
    EXPECT_LE(cache.rasterisations(), 26u) << "one raster per quarter octave, not per frame";

    // Held at one size, it is rasterised at exactly that size, once.
    const std::size_t before = cache.rasterisations();
    for (int f = 0; f < 10; ++f) {
        const auto& pic = cache.get("Test/halves", 300, 150);
        // f starts at 0, so this is the kExactAfter-th request in a row, and that one must already
        // get the exact size.
        if (f >= SpriteCache::kExactAfter - 1) {
            EXPECT_EQ(pic.width, 300) << f;
            EXPECT_EQ(pic.height, 150) << f;
        }
    }
    // Two allows for one raster at a size step while the size is new, and one at exactly 300x150.
    EXPECT_LE(cache.rasterisations() - before, 2u);
}

TEST_F(SpriteCacheTest, InTheBackgroundANewSizeIsMadeWhileTheNearestOneStandsIn) {
    SpriteCache cache(renderer_, {root_});
    cache.setBackgroundRasterising(true);
    // With no other size to stand in, the first one is made inside the call even in background
    // mode, and nothing is left pending.
    const SpriteCache::Picture first = cache.get("Test/halves", 64, 32);
    ASSERT_NE(first.texture, nullptr) << "a picture's first size is made at once";
    EXPECT_EQ(cache.pendingRasterisations(), 0u);

    const SpriteCache::Picture meanwhile = cache.get("Test/halves", 400, 200);
    EXPECT_EQ(meanwhile.texture, first.texture) << "the size at hand stands in";
    EXPECT_EQ(cache.pendingRasterisations(), 1u);
    cache.get("Test/halves", 400, 200);
    EXPECT_EQ(cache.pendingRasterisations(), 1u) << "asked for once";

    std::size_t arrived = 0;
    // A finished raster counts as arrived only once collect() reports it. The loop gives up after
    // 5000 tries with a 1 ms delay each, so a raster that never comes fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 5000 && arrived == 0; ++i) {
        arrived = cache.collect();
        if (arrived == 0) {
            SDL_Delay(1);
        }
    }
    ASSERT_EQ(arrived, 1u);
    EXPECT_EQ(cache.pendingRasterisations(), 0u);
    const SpriteCache::Picture made = cache.get("Test/halves", 400, 200);
    EXPECT_NE(made.texture, first.texture);
    EXPECT_GE(made.width, 400);
    EXPECT_NEAR(made.width, 2 * made.height, 2) << "keeps the drawing's aspect";
}

TEST_F(SpriteCacheTest, AStretchedPictureIsRasterisedStretched) {
    SpriteCache cache(renderer_, {root_});
    SpriteCache::Picture pic;
    for (int i = 0; i < SpriteCache::kExactAfter; ++i) {
        pic = cache.get("Test/halves", 100, 100);  // a 2:1 drawing in a square
    }
    ASSERT_EQ(pic.width, 100);
    ASSERT_EQ(pic.height, 100);
    const RgbaImage px = pixelsOf(pic);
    // A drawing kept at 2:1 would cover only 50 of the 100 rows, 25 to 74 when centred, and leave
    // both points empty. Colour at rows 90 and 10 shows that it was stretched to fill the square.
    EXPECT_EQ(px.at(25, 90), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(px.at(75, 10), (Rgba{0, 0, 255, 255}));
}

TEST_F(SpriteCacheTest, PngsKeepTheirOwnSizeAndMissingNamesDrawNothing) {
    SpriteCache cache(renderer_, {root_});
    const auto& png = cache.get("Test/tiny", 300, 300);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    cache.get("Test/tiny", 10, 10);
    // Loading the PNG counts as one rasterisation, and asking for it at another size adds none.
    EXPECT_EQ(cache.rasterisations(), 1u);
    EXPECT_EQ(cache.naturalSize("Test/tiny"), (Vec2{3, 2}));
    EXPECT_EQ(cache.naturalSize("Test/halves"), (Vec2{200, 100}));

    EXPECT_EQ(cache.get("Test/nothing", 10, 10).texture, nullptr);
    EXPECT_EQ(cache.naturalSize("Test/nothing"), (Vec2{0, 0}));
    EXPECT_TRUE(cache.resolve("Test/nothing").empty());
}

TEST_F(SpriteCacheTest, StaysWithinItsByteBudgetButKeepsWhatTheFrameDraws) {
    // Room for three 200x100 pictures, 60,000 pixels; the constructor takes bytes, hence the
    // factor of 4.
    const std::size_t budgetPixels = 200 * 100 * 3;
    SpriteCache cache(renderer_, {root_}, budgetPixels * 4);
    for (int w = 100; w <= 400; w += 20) {
        for (int i = 0; i < SpriteCache::kExactAfter; ++i) {
            cache.beginFrame();  // a frame per get, as the screen draws it
            cache.get("Test/halves", float(w), float(w) / 2);
        }
        // The picture just drawn may overshoot the budget by its own size: at w = 400 the limit is
        // 60,000 + 80,000 pixels.
        EXPECT_LE(cache.texturePixels(), budgetPixels + std::size_t(w) * std::size_t(w / 2)) << w;
    }
    EXPECT_EQ(cache.textureBytes(), cache.texturePixels() * 4);

    // One frame that draws more than the budget keeps all it draws: dropping any would only
    // make it again before the frame ends.
    cache.beginFrame();
    // Addresses are kept, not copies, so the second pass can check that it gets the very same
    // entries.
    const SpriteCache::Picture* pictures[3] = {};
    for (int i = 0; i < 3; ++i) {
        pictures[i] = &cache.get("Test/halves", 300.0f + float(i), 150.0f);
    }
    // Backs up the address check: an entry dropped and made again could land at its old address,
    // but the count would rise.
    const std::size_t made = cache.rasterisations();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&cache.get("Test/halves", 300.0f + float(i), 150.0f), pictures[i]);
    }
    EXPECT_EQ(cache.rasterisations(), made) << "nothing drawn this frame was made twice";
}

// A picture far larger than the screen is made only where it is seen, in parts snapped to a
// grid so that a small move reuses the part it has.
TEST_F(SpriteCacheTest, APartOfAHugePictureCostsOnlyThePart) {
    SpriteCache cache(renderer_, {root_});
    Rect drawn;
    const SpriteCache::Picture& part =
        cache.getPart("Test/halves", 4000, 2000, {1900, 900, 300, 200}, drawn);
    ASSERT_NE(part.texture, nullptr);
    // Each edge moves outward to a multiple of 128: left 1900 to 1792, right 2200 to 2304, top 900
    // to 896, bottom 1100 to 1152.
    EXPECT_EQ(drawn, (Rect{1792, 896, 512, 256})) << "the seen part widened to the grid";
    EXPECT_EQ(part.width, 512);
    EXPECT_EQ(part.height, 256);
    EXPECT_EQ(cache.texturePixels(), std::size_t(512 * 256));
    const std::size_t made = cache.rasterisations();
    Rect again;
    // The view now spans 1910 to 2210 by 905 to 1105, which widens to the same grid edges.
    EXPECT_EQ(&cache.getPart("Test/halves", 4000, 2000, {1910, 905, 300, 200}, again), &part);
    EXPECT_EQ(again, drawn);
    EXPECT_EQ(cache.rasterisations(), made);
    // Its pixels are the picture's there: the red half ends at x = 2000 of 4000, 208 pixels
    // into the part.
    std::ifstream in(root_ / "Test" / "halves.svg");
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ImageResult img = rasterizeSvgTextPart(svg, 4000, 2000, 1792, 896, 512, 256);
    ASSERT_TRUE(img.ok()) << img.error;
    EXPECT_EQ(img.image.width, 512);
    // Sampling 8 pixels either side of the edge at 208 keeps clear of any blended column.
    EXPECT_EQ(img.image.at(200, 128), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(img.image.at(216, 128), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace catcorp::sdl
