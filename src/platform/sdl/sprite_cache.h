#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/raster_worker.h"

// Pictures by resource name ("Common/btn-screen01" -> <root>/Common/btn-screen01.svg or .png),
// turned into textures for one renderer. An SVG asked for at a new size is first drawn from a
// rasterisation at a size step above it (quarter octaves), so that an animation (a dialog
// popping open) reuses a few rasterisations instead of making one per frame; once the same
// size has been asked for a few frames running, the picture is rasterised at exactly that
// size, which is sharper and copies without scaling. PNGs are loaded once at their own size.
// A picture drawn far larger than the screen (a map seen close up) is rasterised only in the
// part on view (getPart).
//
// Memory is held to byte budgets: least recently used textures go once the textures pass
// theirs (never one drawn in the current frame, so a screen that needs more than the budget
// is drawn whole rather than made again every frame), and the drawings' SVG texts once they
// pass theirs (read again from the file when needed).
//
// With background rasterising on (the window), a new size of a picture that is already on
// screen is made on a worker thread while the nearest size at hand stands in; collect() picks
// up the results. Off (headless runs), every picture is made at once, so frames are repeatable.
namespace catcorp::sdl {

class SpriteCache {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null when the picture is missing or broken
        int width = 0;                   // texture pixels
        int height = 0;
        // Every pixel fully opaque (backgrounds): drawn without blending when not faded, which
        // in the software renderer is a plain copy.
        bool opaque = false;
        // Made at exactly the size it was asked for (a stand-in or size step is not).
        bool exact = false;
    };

    static constexpr std::size_t kTextureBudgetBytes = std::size_t(24) << 20;
    static constexpr std::size_t kDrawingBudgetBytes = std::size_t(4) << 20;

    SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots,
                std::size_t textureBudgetBytes = kTextureBudgetBytes,
                std::size_t drawingBudgetBytes = kDrawingBudgetBytes);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture to draw `name` at about pixelW x pixelH screen pixels.
    const Picture& get(std::string_view name, float pixelW, float pixelH);
    // A part of the picture drawn pixelW x pixelH: `part` (pixels of that size, clipped to
    // it) widened to a grid so that small moves reuse it. `drawn` says which part of the
    // pixelW x pixelH picture the texture holds. A PNG, or a drawing that cannot be read,
    // comes whole (`drawn` = the whole).
    const Picture& getPart(std::string_view name, float pixelW, float pixelH, const Rect& part,
                           Rect& drawn);
    // A new frame starts: what the last one drew may be dropped again.
    void beginFrame() { ++frame_; }

    void setBackgroundRasterising(bool on);
    // Turns finished background rasterisations into textures; returns how many arrived (the
    // screen should be drawn again when any did).
    std::size_t collect();
    // Background rasterisations not collected yet.
    std::size_t pendingRasterisations() const;

    // The picture's own size (SVG units or PNG pixels); {0,0} when it cannot be found.
    Vec2 naturalSize(std::string_view name);
    // File the name resolves to; empty when there is none (logged once per name).
    std::filesystem::path resolve(std::string_view name);

    // The size step an SVG is rasterised at for a wanted size (whole pixels, at least 4).
    static int sizeStep(float pixels);
    // Requests of one exact size after which it gets its own rasterisation.
    static constexpr int kExactAfter = 3;

    std::size_t texturePixels() const { return pixels_; }
    std::size_t textureBytes() const { return pixels_ * 4; }
    std::size_t drawingBytes() const { return drawingBytes_; }
    // Grid of the parts of a large picture, pixels.
    static constexpr int kPartGrid = 128;
    std::size_t rasterisations() const { return rasterisations_; }

  private:
    struct Source {
        std::filesystem::path file;  // empty: missing
        bool svg = false;
        Vec2 natural;
        std::shared_ptr<const std::string> svgText;  // null until needed, or dropped
        std::uint64_t lastUse = 0;
        std::vector<std::string> resident;  // keys of its textures in the cache
    };
    struct Item {
        std::string key;
        std::string name;
        Picture picture;
        std::uint64_t frame = 0;  // the last frame that drew it
    };
    struct Want {
        std::string key;
        int w = 0, h = 0;
        bool stretched = false;
    };
    Source& source(std::string_view name);
    Want want(std::string_view name, const Source& src, float pixelW, float pixelH);
    const Picture* find(const std::string& key);
    const Picture& insert(const std::string& key, std::string_view name, Source& src,
                          const ImageResult& img, bool exact);
    const Picture* standIn(const Source& src, int w, int h);
    // The drawing's text, read again when it was dropped; null when it cannot be read.
    const std::shared_ptr<const std::string>& drawing(std::string_view name, Source& src);
    void evict();
    void evictDrawings();

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> roots_;
    std::size_t budget_;  // texture pixels
    std::size_t drawingBudget_;
    std::size_t pixels_ = 0;
    std::size_t drawingBytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t uses_ = 0;
    std::size_t rasterisations_ = 0;
    std::map<std::string, Source, std::less<>> sources_;
    std::list<Item> lru_;
    std::unordered_map<std::string, std::list<Item>::iterator> map_;
    std::unordered_map<std::string, int> exactRequests_;    // exact sizes not rasterised yet
    std::unique_ptr<RasterWorker> worker_;                  // null: rasterise at once
    std::unordered_map<std::string, std::string> pending_;  // key -> name, made in the background
};

}  // namespace catcorp::sdl
