#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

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
// Least recently used textures are dropped once the cache passes its pixel budget.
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

    SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots,
                std::size_t pixelBudget = std::size_t(24) << 20);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture to draw `name` at about pixelW x pixelH screen pixels.
    const Picture& get(std::string_view name, float pixelW, float pixelH);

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
    std::size_t rasterisations() const { return rasterisations_; }

  private:
    struct Source {
        std::filesystem::path file;  // empty: missing
        bool svg = false;
        Vec2 natural;
        std::shared_ptr<const std::string> svgText;
        std::vector<std::string> resident;  // keys of its textures in the cache
    };
    struct Item {
        std::string key;
        std::string name;
        Picture picture;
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
    void evict();

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> roots_;
    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::size_t rasterisations_ = 0;
    std::map<std::string, Source, std::less<>> sources_;
    std::list<Item> lru_;
    std::unordered_map<std::string, std::list<Item>::iterator> map_;
    std::unordered_map<std::string, int> exactRequests_;    // exact sizes not rasterised yet
    std::unique_ptr<RasterWorker> worker_;                  // null: rasterise at once
    std::unordered_map<std::string, std::string> pending_;  // key -> name, made in the background
};

}  // namespace catcorp::sdl
