/*
 * Checks font choice, text measuring and the cache of text textures with real fonts, so the Noto
 * Sans CJK faces named below must be installed. One FontCache feeds a TextRasterizer, which in
 * turn feeds a TextTextureCache; each is built on the one before, so they are declared in that
 * order. Expected sizes come from measuring at run time, not from fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/sdl/font_locator.h"
#include "platform/sdl/text_raster.h"

namespace catcorp::sdl {
namespace {

// Code points of a UTF-8 string.
std::vector<Uint32> codePoints(std::string_view s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length, and the mask on the next line strips its length
        // bits. For the bytes EA B3 A0, n is 3 and the mask 0x0F: 0xA, then 0x2B3, then 0xACE0.
        // Nothing is validated, so the input must be well-formed UTF-8.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

TEST(Fonts, EachLanguageGetsTheNotoSansCjkFaceThatDrawsItsScript) {
    struct Case {
        const char* lang;
        const char* family;
        const char* sample;
    };
    const Case cases[] = {{"ko", "Noto Sans CJK KR", "확인 고양이 회사"},
                          {"ja", "Noto Sans CJK JP", "確認 ねこ カード"},
                          {"zh", "Noto Sans CJK SC", "确认 猫 公司"},
                          {"en", "Noto Sans CJK KR", "OK Cat Corp 1,234"}};
    FontCache fonts;
    std::set<int> regularFaces;
    for (const Case& c : cases) {
        const FontFace& face = fontForLanguage(c.lang, false);
        EXPECT_TRUE(face.exact) << c.lang << " got " << face.family;
        EXPECT_EQ(face.family, c.family) << c.lang;
        const FontFace& bold = fontForLanguage(c.lang, true);
        EXPECT_NE(bold.file, face.file) << c.lang << ": bold needs its own file";
        // English shares the Korean family, so only the other three languages count towards the
        // distinct faces.
        if (std::string(c.lang) != "en") {
            regularFaces.insert(face.index);
        }
        TTF_Font* f = fonts.font(c.lang, false, 32);
        ASSERT_NE(f, nullptr) << c.lang;
        for (Uint32 cp : codePoints(c.sample)) {
            // A face can have the right name and still lack glyphs, so each code point of the
            // sample is looked up, spaces included.
            EXPECT_NE(TTF_GlyphIsProvided32(f, cp), 0) << c.lang << " lacks U+" << std::hex << cp;
        }
    }
    // Korean, Japanese and Chinese are different faces of the one collection.
    EXPECT_EQ(regularFaces.size(), 3u);
}

TEST(Fonts, MeasuringAgreesWithDrawingAndWrapsAtTheWidth) {
    FontCache fonts;
    TextRasterizer raster(fonts);
    TextStyle style;
    style.pixelSize = 40;
    const std::string line = "고양이 회사 CatCorp";
    const SDL_Point one = raster.measure(line, style);
    SurfacePtr drawn = raster.render(line, style);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(one.x, drawn->w);
    EXPECT_EQ(one.y, drawn->h);
    EXPECT_EQ(one.y, raster.lineHeight(style));

    // Half the one-line width forces at least two lines. The height check below gives 2 pixels of
    // slack, as stacked lines need not add up to exact multiples of lineHeight.
    style.wrapWidth = one.x / 2;
    const SDL_Point wrapped = raster.measure(line, style);
    EXPECT_LE(wrapped.x, style.wrapWidth);
    EXPECT_GE(wrapped.y, 2 * raster.lineHeight(style) - 2);

    const SDL_Point twoLines = raster.measure("첫째\n둘째", TextStyle{});
    EXPECT_GE(twoLines.y, 2 * raster.lineHeight(TextStyle{}) - 2);

    // Empty text has no width and renders to a null surface; callers have to expect that.
    EXPECT_EQ(raster.measure("", style).x, 0);
    EXPECT_FALSE(raster.render("", style));
}

TEST(TextTextureCache, ReusesTexturesAndStaysWithinItsPixelBudget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        // This scope ends before the renderer is destroyed, so the cache is gone while its
        // renderer still exists.
        FontCache fonts;
        TextRasterizer raster(fonts);
        TextStyle style;
        style.pixelSize = 30;
        const std::size_t oneText = std::size_t(raster.measure("고양이 0", style).x) *
                                    std::size_t(raster.measure("고양이 0", style).y);
        // The budget is in bytes: pixels of one text * 4 * 2.5. The spare half text absorbs small
        // differences in width between digits.
        TextTextureCache cache(renderer, raster, oneText * 4 * 5 / 2);  // room for two texts

        const auto& a = cache.get("고양이 0", style);
        ASSERT_NE(a.texture, nullptr);
        // The pointer is copied out because a is a reference into the cache, which later calls
        // change.
        SDL_Texture* first = a.texture;
        EXPECT_EQ(cache.get("고양이 0", style).texture, first) << "a second get reuses it";
        TextStyle bold = style;
        bold.bold = true;
        EXPECT_NE(cache.get("고양이 0", bold).texture, first) << "another style is another picture";

        for (int i = 1; i < 6; ++i) {
            // Starting a new frame lets the texts of earlier frames be dropped; the budget could
            // not be held if all were drawn in one frame.
            cache.beginFrame();  // each drawn in a frame of its own
            cache.get("고양이 " + std::to_string(i), style);
            EXPECT_LE(cache.pixels(), oneText * 5 / 2) << i;
        }
        EXPECT_LE(cache.size(), 2u);
        EXPECT_EQ(cache.get("", style).texture, nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace catcorp::sdl
