#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/assets.h"
#include "platform/scene/draw_list.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_raster.h"

// Draws the scene's draw list with an SDL renderer: sprites from the sprite cache, text from
// the text texture cache (white pictures tinted when drawn), plain colour fills. Everything is
// clipped to the letterboxed view; the bars around it are cleared to the bar colour.
namespace catcorp::sdl {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, const AssetPaths& paths, FontCache& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Language of the texts (chooses the font face: Korean, Japanese or Chinese forms).
    void setLanguage(std::string lang) { lang_ = std::move(lang); }
    const std::string& language() const { return lang_; }
    void setBackground(Color c) { background_ = c; }
    void setBarColor(Color c) { bars_ = c; }

    // Clears the target and draws the list. `view` is the letterboxed area, pixels.
    void draw(const DrawList& list, const Rect& view);

    // The font size a text command is drawn at: its size, shrunk (down to its minimum, when it
    // has one) until the text fits its rectangle.
    int fittedFontSize(const DrawCommand& text);

    // True when the last frame drew something from a stand-in (a picture or text made at
    // another size while its own size settles): drawing a few more frames makes it exact.
    bool wantsRefinement() const { return refine_; }

    SpriteCache& sprites() { return sprites_; }
    TextTextureCache& texts() { return texts_; }
    TextRasterizer& rasterizer() { return raster_; }
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    void drawSprite(const DrawCommand& c);
    void drawFill(const DrawCommand& c);
    void drawText(const DrawCommand& c);
    void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c,
              bool flipX, bool flipY, const SDL_FPoint* center);
    void setClip(const DrawCommand& c, const Rect& view);
    TextStyle styleFor(const DrawCommand& c, int pixelSize) const;

    SDL_Renderer* renderer_;
    TextRasterizer raster_;
    SpriteCache sprites_;
    TextTextureCache texts_;
    SDL_Texture* white_ = nullptr;
    std::string lang_ = "ko";
    Color background_ = Color::rgb8(0xFF, 0xF6, 0xE9);
    Color bars_ = Color::black();
    Rect currentClip_;
    Rect view_;  // the frame's view, pixels
    // A picture drawn over more than this many times the view's area is made only in the part
    // on view.
    static constexpr float kPartOfLargerThan = 1.5f;
    bool refine_ = false;
    bool software_ = false;  // SDL's software renderer (headless, or a window without a GPU)
    // Rotated draws of this frame and the last (picture, place, angle): one seen in both holds
    // still and is drawn smooth.
    std::unordered_set<std::string> turned_, lastTurned_;
    // Shrink factors of auto-sized texts by (text, language, bold, wrap, box width and height
    // and minimum size relative to the font size, in hundredths): a text growing with its box
    // (a dialog popping open) keeps its factor, so it is fitted once.
    std::map<std::tuple<std::string, std::string, bool, bool, int, int, int>, float> fitted_;
    // Frames a text was asked for at a size not made yet, and each text's last size.
    std::map<std::string, int> textRequests_;
    std::unordered_map<std::string, int> textSizes_;
};

}  // namespace catcorp::sdl
