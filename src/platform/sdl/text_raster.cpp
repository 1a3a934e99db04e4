/*
 * Draws text in layers: FontCache keeps faces open, TextRasterizer renders white pictures with
 * them, and TextTextureCache turns the pictures into textures held to a pixel budget. A miss in
 * get() can run down through all of these, while a hit touches only the list and the map. The open
 * faces are shared, and their size, alignment and outline are changed in place, so render sets
 * them for its own picture. Entries carry the number of the frame that last used them, which tells
 * evict where to stop.
 */
#include "platform/sdl/text_raster.h"

#include <algorithm>
#include <string>

#include "platform/line_breaks.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_log.h"

namespace catcorp::sdl {

FontCache::FontCache() {
    // SDL_ttf counts its starts: every cache starts it and stops it once.
    if (TTF_Init() != 0) {
        logWarning("fonts", std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    // Only a start that worked is paired with TTF_Quit in the destructor; without it font()
    // returns null.
    ready_ = true;
}

FontCache::~FontCache() {
    // Faces are closed before TTF_Quit, which shuts down the library they belong to.
    for (auto& [key, open] : fonts_) {
        if (open.font != nullptr) {
            TTF_CloseFont(open.font);
        }
    }
    if (ready_) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::font(std::string_view lang, bool bold, int pixelSize) {
    if (!ready_) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // Keyed by family and not by language, so languages with the same family share one open face.
    auto key = std::make_pair(std::string(fontFamilyForLanguage(lang)), bold);
    auto it = fonts_.find(key);
    // The entry is stored even when no face could be opened. Its null font then answers later
    // calls without trying the file again.
    if (it == fonts_.end()) {
        Open open;
        const FontFace& face = fontForLanguage(lang, bold);
        if (!face.file.empty()) {
            open.font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
            open.size = pixelSize;
            if (open.font == nullptr) {
                logWarningOnce("fonts", "cannot open " + face.file + ": " + TTF_GetError());
            }
        } else {
            logWarningOnce("fonts", "no font found on this system; text is not drawn");
        }
        it = fonts_.emplace(std::move(key), open).first;
    }
    Open& open = it->second;
    // Resizes the shared face in place, so a pointer handed out earlier changes size too. If it
    // fails, open.size keeps its old value and the next call tries again.
    if (open.font != nullptr && open.size != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            logWarningOnce("fonts", std::string("cannot size a font: ") + TTF_GetError());
            return nullptr;
        }
        open.size = pixelSize;
    }
    return open.font;
}

namespace {

// The smallest rectangle holding every pixel with some coverage; empty when there is none.
SDL_Rect inkBounds(SDL_Surface* surface) {
    const RgbaImage image = surfaceToRgba(surface);
    // The bounds start inside out, so the first covered pixel sets all four. x1 is still -1 when
    // no pixel has alpha, or when the surface could not be read. Both ends are inclusive, hence
    // the + 1 below: columns 3 to 5 are 3 wide.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 +
                             3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int wrappedAlign(LineAlign a) {
    switch (a) {
        case LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SurfacePtr TextRasterizer::render(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    TTF_Font* f = fonts_.font(style.lang, style.bold, style.pixelSize);
    if (f == nullptr) {
        return nullptr;
    }
    const std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    // The alignment stays on the shared face, so it is set each time, for left-aligned text as
    // well.
    TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
    // The face is shared by every style: its outline is set for this picture only.
    const int outline = std::clamp(style.outline, 0, 64);
    if (outline > 0) {
        TTF_SetFontOutline(f, outline);
    }
    // Our own line breaks, by the rules of the text's language, in place of SDL_ttf's (which
    // would start a Japanese line with "。" or split "10"). The wrapped renderer then only
    // follows the '\n's: given a wrap width as well, it would count each '\n' as a glyph and
    // break a full line once more.
    std::string lines = s;
    if (style.wrapWidth > 0) {
        // breakLines measures through this callback. The view is copied because SDL_ttf wants a
        // terminated string, and a piece that cannot be measured counts as 0 wide.
        lines = breakLines(s, static_cast<float>(style.wrapWidth), [f](std::string_view piece) {
            int w = 0;
            const std::string part(piece);
            return TTF_SizeUTF8(f, part.c_str(), &w, nullptr) == 0 ? static_cast<float>(w) : 0.0f;
        });
    }
    SurfacePtr out(TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), white, 0));
    // Undone even when the drawing failed, since measure and lineHeight use the same face without
    // setting an outline.
    if (outline > 0) {
        TTF_SetFontOutline(f, 0);
    }
    if (!out) {
        logWarningOnce("fonts", std::string("cannot draw text: ") + TTF_GetError());
    }
    return out;
}

SDL_Point TextRasterizer::measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return {0, 0};
    }
    TTF_Font* f = fonts_.font(style.lang, style.bold, style.pixelSize);
    if (f == nullptr) {
        return {0, 0};
    }
    const std::string s(text);
    // A single unwrapped line can be sized from the font alone. With wrapping or a '\n' the size
    // depends on the line breaks, so the text is rendered and its surface measured.
    if (style.wrapWidth <= 0 && s.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) {
            return {w, h};
        }
        return {0, 0};
    }
    SurfacePtr r = render(text, style);
    return r ? SDL_Point{r->w, r->h} : SDL_Point{0, 0};
}

int TextRasterizer::lineHeight(const TextStyle& style) {
    TTF_Font* f = fonts_.font(style.lang, style.bold, style.pixelSize);
    return f != nullptr ? TTF_FontHeight(f) : 0;
}

// The budget is kept in pixels at four bytes each: the default 6 MiB becomes 1572864 pixels.
TextTextureCache::TextTextureCache(SDL_Renderer* renderer, TextRasterizer& raster,
                                   std::size_t budgetBytes)
    : renderer_(renderer), raster_(raster), budget_(budgetBytes / 4) {}

TextTextureCache::~TextTextureCache() {
    clear();
}

// Also run by the destructor, so the cache has to go before its renderer, which destroys its own
// textures. Entries handed out by get and find are gone after this.
void TextTextureCache::clear() {
    for (Item& item : lru_) {
        if (item.entry.texture != nullptr) {
            SDL_DestroyTexture(item.entry.texture);
        }
    }
    lru_.clear();
    map_.clear();
    pixels_ = 0;
}

// All style fields go into the key, because each can change the picture. The text comes last, so
// no character in it can be mistaken for a field. "Hi" in bold 32 pixel "ko" with the other
// defaults gives "ko", a separator, "32b00o0", a separator and "Hi".
std::string TextTextureCache::keyOf(std::string_view text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + 32);
    key.append(style.lang)
        .append(1, '\x1f')
        .append(std::to_string(style.pixelSize))
        .append(1, style.bold ? 'b' : 'r')
        .append(std::to_string(style.wrapWidth))
        .append(1, static_cast<char>('0' + static_cast<int>(style.align)))
        .append(1, 'o')
        .append(std::to_string(style.outline))
        .append(1, '\x1f')
        .append(text);
    return key;
}

const TextTextureCache::Entry* TextTextureCache::find(std::string_view text,
                                                      const TextStyle& style) {
    auto it = map_.find(keyOf(text, style));
    if (it == map_.end()) {
        return nullptr;
    }
    // splice moves the node to the front without invalidating iterators, so those in the map stay
    // good. The frame stamp then protects the entry from evict until beginFrame.
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->frame = frame_;
    return &it->second->entry;
}

// The reference holds until the entry is evicted or the cache cleared; list nodes do not move when
// others are added.
const TextTextureCache::Entry& TextTextureCache::get(std::string_view text,
                                                     const TextStyle& style) {
    std::string key = keyOf(text, style);
    if (auto it = map_.find(key); it != map_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->frame = frame_;
        return it->second->entry;
    }
    // Empty text and failed drawings are cached too, with a null texture and a size of 0 by 0.
    // They add nothing to the pixel count and are not tried again while the entry lives.
    Entry entry;
    if (SurfacePtr s = raster_.render(text, style)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, s.get());
        if (entry.texture != nullptr) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.width = s->w;
            entry.height = s->h;
            if (style.outline > 0) {
                // The ring reaches `outline` pixels past the glyphs' ink on every side.
                TextStyle plain = style;
                // The text is drawn a second time without the outline, to learn where its ink
                // starts in a plain picture.
                plain.outline = 0;
                SurfacePtr glyphs = raster_.render(text, plain);
                const SDL_Rect ring = inkBounds(s.get());
                const SDL_Rect ink = glyphs ? inkBounds(glyphs.get()) : ring;
                // The same limits as in render, so `o` is the outline really drawn.
                const int o = std::clamp(style.outline, 0, 64);
                // With outline 2, plain ink starting at 5,4 and the ring's at 1,1, the origin is
                // 2,1. The ring then starts at 3,2, two pixels out from the ink on both axes. Text
                // with no ink, such as spaces, falls back to -o,-o.
                entry.origin = ring.w > 0 && ink.w > 0
                                   ? SDL_Point{ink.x - o - ring.x, ink.y - o - ring.y}
                                   : SDL_Point{-o, -o};
            }
        } else {
            logWarningOnce("fonts", std::string("cannot make a text texture: ") + SDL_GetError());
        }
    }
    pixels_ += std::size_t(entry.width) * std::size_t(entry.height);
    // The item keeps its own copy of the key, which evict needs to find the map entry again.
    lru_.push_front(Item{key, entry, frame_});
    map_.emplace(std::move(key), lru_.begin());
    evict();
    // Still the new entry: evict takes from the back only and leaves at least one item.
    return lru_.front().entry;
}

void TextTextureCache::evict() {
    // Never a texture the current frame draws (the entry just added among them), even when
    // they alone exceed the budget.
    while (pixels_ > budget_ && lru_.size() > 1) {
        Item& last = lru_.back();
        // Each use moves an item to the front and stamps it, so frames never rise towards the
        // back. If the last item is from this frame, all the others are too.
        if (last.frame == frame_) {
            break;
        }
        pixels_ -= std::size_t(last.entry.width) * std::size_t(last.entry.height);
        if (last.entry.texture != nullptr) {
            SDL_DestroyTexture(last.entry.texture);
        }
        // Must come before pop_back, which destroys the item that holds this key.
        map_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace catcorp::sdl
