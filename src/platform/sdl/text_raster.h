#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/surface_pixels.h"

// Text drawn with SDL_ttf: fonts opened once per (language, weight, pixel size), text laid out
// and rasterised white on transparent so that one picture serves every colour (the colour is a
// modulation when drawn), and textures kept in a least-recently-used cache.
namespace catcorp::sdl {

enum class LineAlign { Left, Center, Right };

struct TextStyle {
    std::string lang = "ko";
    int pixelSize = 32;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 keeps the text on its own lines (breaks only at '\n')
    LineAlign align = LineAlign::Left;
    int outline = 0;  // pixels: draws only the outline, this wide around the glyphs

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Opens each face once and keeps it open, set to the size asked for last (changing the size
// of an open face costs far less than opening the face again). Keeps SDL_ttf initialised
// while it lives.
class FontCache {
  public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face for the language and weight at this pixel size, valid until the next call.
    // Null when no font can be opened (logged once).
    TTF_Font* font(std::string_view lang, bool bold, int pixelSize);

  private:
    struct Open {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    bool ready_ = false;
    std::map<std::pair<std::string, bool>, Open> fonts_;
};

// Lays out and rasterises text. Sizes are whole pixels.
class TextRasterizer {
  public:
    explicit TextRasterizer(FontCache& fonts) : fonts_(fonts) {}

    // White text on a transparent RGBA surface; null for empty text or without fonts.
    SurfacePtr render(std::string_view text, const TextStyle& style);

    // Size the rendered text would have, without drawing it when it fits on one line.
    SDL_Point measure(std::string_view text, const TextStyle& style);

    // Height of one line of the style's font (its ascent plus descent).
    int lineHeight(const TextStyle& style);

  private:
    FontCache& fonts_;
};

// Textures of rendered text for one renderer, least recently used dropped first once the cache
// holds more than its byte budget (never one the current frame draws).
class TextTextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null for empty text
        int width = 0;
        int height = 0;
        // An outline's top-left corner relative to the top-left corner of the same text drawn
        // without it (the rasteriser places outlined glyphs by their own bearings).
        SDL_Point origin{0, 0};
    };

    static constexpr std::size_t kBudgetBytes = std::size_t(6) << 20;

    TextTextureCache(SDL_Renderer* renderer, TextRasterizer& raster,
                     std::size_t budgetBytes = kBudgetBytes);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    const Entry& get(std::string_view text, const TextStyle& style);
    // The entry when it is already made, else null (nothing is drawn or created).
    const Entry* find(std::string_view text, const TextStyle& style);

    std::size_t size() const { return map_.size(); }
    std::size_t pixels() const { return pixels_; }
    std::size_t bytes() const { return pixels_ * 4; }
    void clear();
    // A new frame starts: what the last one drew may be dropped again.
    void beginFrame() { ++frame_; }

  private:
    struct Item {
        std::string key;
        Entry entry;
        std::uint64_t frame = 0;  // the last frame that drew it
    };
    static std::string keyOf(std::string_view text, const TextStyle& style);
    void evict();

    SDL_Renderer* renderer_;
    TextRasterizer& raster_;
    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    std::list<Item> lru_;  // front = most recently used
    std::unordered_map<std::string, std::list<Item>::iterator> map_;
};

}  // namespace catcorp::sdl
