/*
 * Finds pictures by name and turns them into textures at the sizes asked for. A request for a
 * drawing goes through source() for the file, want() for size and key, find() for a texture
 * already made, and at last insert(), the one place that creates and counts textures. lru_ owns
 * the entries, latest use first, while map_ and each source's `resident` list refer to them by
 * key, so insert() and evict() change all three together. beginFrame() must be called between
 * frames, since evict() keeps entries stamped with the current frame number.
 */
#include "platform/sdl/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_log.h"
#include "platform/sdl/surface_pixels.h"
#include "platform/sdl/svg_raster.h"

namespace catcorp::sdl {

namespace fs = std::filesystem;

// The texture budget is kept in pixels of 4 bytes: the default 24 MiB becomes 6,291,456 pixels,
// enough for six textures of 1024x1024.
SpriteCache::SpriteCache(SDL_Renderer* renderer, std::vector<fs::path> roots,
                         std::size_t textureBudgetBytes, std::size_t drawingBudgetBytes)
    : renderer_(renderer),
      roots_(std::move(roots)),
      budget_(textureBudgetBytes / 4),
      drawingBudget_(drawingBudgetBytes) {}

// The renderer must still exist here, because destroying an SDL renderer frees its textures too.
SpriteCache::~SpriteCache() {
    worker_.reset();
    for (Item& item : lru_) {
        if (item.picture.texture != nullptr) {
            SDL_DestroyTexture(item.picture.texture);
        }
    }
}

int SpriteCache::sizeStep(float pixels) {
    // Steps of a quarter octave (about 19 %): 4, 5, 6, 7, 8, 10, 11, 13, 16, 19, 23, 27, 32, ...
    if (!(pixels > 4.0f)) {
        return 4;
    }
    // For 100 pixels, log2(25) * 4 is about 18.6, rounded up to 19 quarter octaves, and 4 * 2^4.75
    // is about 107.6, so the step is 108. The small subtractions keep float error from pushing a
    // size already on a step, such as 8, up to the next one.
    const float quarterOctaves = std::ceil(std::log2(pixels / 4.0f) * 4.0f - 1e-4f);
    return std::max(4,
                    static_cast<int>(std::ceil(4.0f * std::exp2(quarterOctaves / 4.0f) - 1e-3f)));
}

void SpriteCache::setBackgroundRasterising(bool on) {
    if (on && !worker_) {
        worker_ = std::make_unique<RasterWorker>();
    } else if (!on && worker_) {
        // The results go with the worker, so their keys must go too: a key left in pending_ would
        // never be collected, and get() would not submit it again.
        worker_.reset();
        pending_.clear();
    }
}

std::size_t SpriteCache::pendingRasterisations() const {
    return pending_.size();
}

// Looks the name up on disk once and remembers the outcome, a missing file included, so files
// added later are not noticed. The reference stays valid as more names are added, because std::map
// does not move its elements.
SpriteCache::Source& SpriteCache::source(std::string_view name) {
    if (auto it = sources_.find(name); it != sources_.end()) {
        return it->second;
    }
    Source src;
    for (const fs::path& root : roots_) {
        // The order of the roots counts before the file type: a .png in the first root wins over a
        // .svg in the second.
        for (const char* ext : {".svg", ".png"}) {
            fs::path p = root / (std::string(name) + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) {
                src.file = p;
                src.svg = std::string_view(ext) == ".svg";
                break;
            }
        }
        if (!src.file.empty()) {
            break;
        }
    }
    if (src.file.empty()) {
        logWarningOnce("sprites", "no picture named '" + std::string(name) + "'");
    } else if (src.svg) {
        std::ifstream in(src.file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        src.svgText = std::make_shared<const std::string>(text.str());
        drawingBytes_ += src.svgText->size();
        src.lastUse = ++uses_;
        double w = 0, h = 0;
        if (svgNaturalSize(*src.svgText, w, h)) {
            src.natural = {static_cast<float>(w), static_cast<float>(h)};
        } else {
            logWarningOnce("sprites", src.file.string() + ": the drawing declares no size");
        }
    } else {
        ImageResult img = loadImageFile(src.file.string());
        if (img) {
            src.natural = {static_cast<float>(img.image.width),
                           static_cast<float>(img.image.height)};
        } else {
            logWarningOnce("sprites", img.error);
        }
    }
    Source& made = sources_.emplace(std::string(name), std::move(src)).first->second;
    evictDrawings();
    return made;
}

// Marks the drawing as the latest used before evictDrawings() can run, which protects the text
// returned here. The result refers to the source's own pointer, so a later eviction can make it
// null.
const std::shared_ptr<const std::string>& SpriteCache::drawing(std::string_view name, Source& src) {
    src.lastUse = ++uses_;
    if (src.svgText == nullptr && src.svg) {
        std::ifstream in(src.file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad() || text.str().empty()) {
            logWarningOnce("sprites", src.file.string() + ": cannot be read again");
        } else {
            src.svgText = std::make_shared<const std::string>(text.str());
            drawingBytes_ += src.svgText->size();
            evictDrawings();
        }
    }
    (void)name;
    return src.svgText;
}

void SpriteCache::evictDrawings() {
    // The texts of the drawings used longest ago go first; a background rasterisation holds
    // its own reference, so dropping one here never pulls it from under the worker.
    while (drawingBytes_ > drawingBudget_) {
        Source* oldest = nullptr;
        for (auto& [n, src] : sources_) {
            if (src.svgText != nullptr && (oldest == nullptr || src.lastUse < oldest->lastUse)) {
                oldest = &src;
            }
        }
        // The newest text stays even when it alone exceeds the budget, because the caller is about
        // to use it.
        if (oldest == nullptr || oldest->lastUse == uses_) {
            break;  // only the one just read is left
        }
        drawingBytes_ -= oldest->svgText->size();
        oldest->svgText.reset();
    }
}

fs::path SpriteCache::resolve(std::string_view name) {
    return source(name).file;
}

Vec2 SpriteCache::naturalSize(std::string_view name) {
    return source(name).natural;
}

// Picks the size to rasterise and its key: '=' marks an exact size, stretched to fit, and '@' a
// step that keeps the drawing's aspect. The different marks keep the two apart in map_ even when
// their numbers agree.
SpriteCache::Want SpriteCache::want(std::string_view name, const Source& src, float pixelW,
                                    float pixelH) {
    const int exactW = std::clamp(static_cast<int>(std::lround(pixelW)), 1, 8192);
    const int exactH = std::clamp(static_cast<int>(std::lround(pixelH)), 1, 8192);
    std::string exact =
        std::string(name) + '=' + std::to_string(exactW) + 'x' + std::to_string(exactH);
    if (map_.count(exact) != 0 || pending_.count(exact) != 0) {
        return {std::move(exact), exactW, exactH, true};
    }
    // A picture seen for the first time is most likely standing still: give it its size now.
    if (src.resident.empty()) {
        return {std::move(exact), exactW, exactH, true};
    }
    // With kExactAfter at 3, the first two requests for a new size get a step and the third gets
    // the exact size. The count is then dropped, as the key will be found in map_ or pending_.
    if (int& seen = exactRequests_[exact]; ++seen >= kExactAfter) {
        exactRequests_.erase(exact);
        return {std::move(exact), exactW, exactH, true};
    }
    if (exactRequests_.size() > 4096) {
        exactRequests_.clear();  // sizes of a long-finished animation
    }
    // The step above the larger side, keeping the drawing's aspect, so that a stretched
    // picture is drawn from one rasterisation whatever the stretch.
    const float aspect =
        src.natural.x > 0 && src.natural.y > 0 ? src.natural.x / src.natural.y : 1.0f;
    int w = 0, h = 0;
    // The side that needs the larger scale decides, so the step covers both. A 200x100 drawing
    // wanted at 300x100 has aspect 2, and 300 / 2 = 150 exceeds 100, so the width goes to step 305
    // and the height to 153.
    if (pixelW / aspect >= pixelH) {
        w = sizeStep(std::min(pixelW, 8192.0f));
        h = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
    } else {
        h = sizeStep(std::min(pixelH, 8192.0f));
        w = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
    }
    w = std::min(w, 8192);
    h = std::min(h, 8192);
    if (w == exactW && h == exactH) {
        exactRequests_.erase(exact);
        return {std::move(exact), exactW, exactH, true};
    }
    return {std::string(name) + '@' + std::to_string(w) + 'x' + std::to_string(h), w, h, false};
}

// A hit moves to the front and takes the current frame number, so lru_ stays sorted by frame,
// which evict() relies on. Splicing leaves the iterators in map_ valid.
const SpriteCache::Picture* SpriteCache::find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        return nullptr;
    }
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->frame = frame_;
    return &it->second->picture;
}

const SpriteCache::Picture* SpriteCache::standIn(const Source& src, int w, int h) {
    // The resident size nearest to the wanted one (by area ratio), bigger ones preferred.
    const Picture* best = nullptr;
    double bestScore = 0;
    const double wanted = std::max(1.0, double(w) * double(h));
    for (const std::string& key : src.resident) {
        auto it = map_.find(key);
        if (it == map_.end() || it->second->picture.texture == nullptr) {
            continue;
        }
        const Picture& p = it->second->picture;
        const double ratio = double(p.width) * double(p.height) / wanted;
        // For a wanted 100x100, a resident 200x200 scores 4 and a 90x90 scores 4 / 0.81, about
        // 4.9, so the bigger one wins although the smaller is closer in size.
        const double score = ratio >= 1.0 ? ratio : 4.0 / ratio;  // smaller ones look worse
        if (best == nullptr || score < bestScore) {
            best = &p;
            bestScore = score;
        }
    }
    return best;
}

// The reference points into the cache's list and lasts until its entry is evicted, so it should
// not be kept across frames. A PNG ignores the wanted size and uses its bare name as key.
const SpriteCache::Picture& SpriteCache::get(std::string_view name, float pixelW, float pixelH) {
    static const Picture kNone;
    Source& src = source(name);
    if (src.file.empty()) {
        return kNone;
    }
    if (!src.svg) {
        const std::string key(name);
        if (const Picture* p = find(key)) {
            return *p;
        }
        ++rasterisations_;
        return insert(key, name, src, loadImageFile(src.file.string()), true);
    }
    const Want w = want(name, src, pixelW, pixelH);
    if (const Picture* p = find(w.key)) {
        return *p;
    }
    const std::shared_ptr<const std::string>& text = drawing(name, src);
    if (text == nullptr) {
        return kNone;
    }
    if (worker_) {
        if (const Picture* p = standIn(src, w.w, w.h)) {
            if (pending_.emplace(w.key, std::string(name)).second) {
                worker_->submit({w.key, text, w.w, w.h, w.stretched});
            }
            return *p;
        }
    }
    ++rasterisations_;
    return insert(w.key, name, src,
                  w.stretched ? rasterizeSvgTextStretched(*text, w.w, w.h)
                              : rasterizeSvgText(*text, w.w, w.h),
                  w.stretched);
}

// Works in the whole pixels of the rounded full size, then converts the area back to the caller's
// scale for `drawn`. Parts are rasterised on the spot, even when a worker is running.
const SpriteCache::Picture& SpriteCache::getPart(std::string_view name, float pixelW, float pixelH,
                                                 const Rect& part, Rect& drawn) {
    static const Picture kNone;
    drawn = {0, 0, pixelW, pixelH};
    Source& src = source(name);
    if (!src.svg || src.file.empty()) {
        return get(name, pixelW, pixelH);
    }
    // Always the exact size: the part on view of a huge picture costs about a screen's pixels
    // whatever the size, so size steps would save nothing.
    Want whole;
    whole.w = std::clamp(static_cast<int>(std::lround(pixelW)), 1, 1 << 16);
    whole.h = std::clamp(static_cast<int>(std::lround(pixelH)), 1, 1 << 16);
    whole.key = std::string(name) + '=' + std::to_string(whole.w) + 'x' + std::to_string(whole.h);
    whole.stretched = true;
    const float kx = static_cast<float>(whole.w) / std::max(1.0f, pixelW);
    const float ky = static_cast<float>(whole.h) / std::max(1.0f, pixelH);
    auto snapDown = [](float v) { return static_cast<int>(std::floor(v / kPartGrid)) * kPartGrid; };
    auto snapUp = [](float v) { return static_cast<int>(std::ceil(v / kPartGrid)) * kPartGrid; };
    // At scale 1, a part from 300 to 500 widens to 256 and 512, so the view can shift within those
    // bounds and keep the same key. The clamp cuts the last cell at the edge: in a picture 1000
    // wide it runs from 896 to 1000.
    const int x0 = std::clamp(snapDown(part.x * kx), 0, whole.w);
    const int y0 = std::clamp(snapDown(part.y * ky), 0, whole.h);
    const int x1 = std::clamp(snapUp((part.x + part.w) * kx), 0, whole.w);
    const int y1 = std::clamp(snapUp((part.y + part.h) * ky), 0, whole.h);
    if (x1 <= x0 || y1 <= y0) {
        drawn = {};
        return kNone;
    }
    drawn = {x0 / kx, y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky};
    const std::string key = whole.key + '#' + std::to_string(x0) + ',' + std::to_string(y0) + ',' +
                            std::to_string(x1 - x0) + ',' + std::to_string(y1 - y0);
    if (const Picture* p = find(key)) {
        return *p;
    }
    const std::shared_ptr<const std::string>& text = drawing(name, src);
    if (text == nullptr) {
        drawn = {};
        return kNone;
    }
    ++rasterisations_;
    return insert(key, name, src,
                  rasterizeSvgTextPart(*text, whole.w, whole.h, x0, y0, x1 - x0, y1 - y0),
                  whole.stretched);
}

std::size_t SpriteCache::collect() {
    if (!worker_) {
        return 0;
    }
    std::size_t arrived = 0;
    for (RasterWorker::Done& d : worker_->takeDone()) {
        auto it = pending_.find(d.key);
        if (it == pending_.end()) {
            continue;
        }
        const std::string name = std::move(it->second);
        // The key leaves pending_ whatever the outcome, so a superseded size can be submitted
        // again. A size that get() made itself in the meantime is already in map_, and the late
        // result is dropped.
        pending_.erase(it);
        if (d.result.error == RasterWorker::kSuperseded || map_.count(d.key) != 0) {
            continue;
        }
        ++rasterisations_;
        insert(d.key, name, source(name), d.result, d.stretched);
        ++arrived;
    }
    return arrived;
}

// The key must not be in map_ yet, which callers check first, since emplace() would keep the old
// entry. A failed image is stored as well, with a null texture and no pixels, so it is not tried
// again on each frame.
const SpriteCache::Picture& SpriteCache::insert(const std::string& key, std::string_view name,
                                                Source& src, const ImageResult& img, bool exact) {
    Picture pic;
    pic.exact = exact;
    if (!img) {
        logWarningOnce("sprites", src.file.string() + ": " + img.error);
    } else if (SurfacePtr s = rgbaToSurface(img.image)) {
        pic.opaque = true;
        // Bytes 3, 7, 11 and so on are the alpha values; one below 255 settles the answer.
        for (std::size_t i = 3; i < img.image.pixels.size(); i += 4) {
            if (img.image.pixels[i] != 255) {
                pic.opaque = false;
                break;
            }
        }
        // ARGB8888 is the frame buffer's own layout: blits then take SDL's fast paths instead
        // of swapping channels pixel by pixel.
        SurfacePtr native(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        pic.texture = SDL_CreateTextureFromSurface(renderer_, native ? native.get() : s.get());
        if (pic.texture != nullptr) {
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
            pic.width = s->w;
            pic.height = s->h;
        } else {
            logWarningOnce("sprites", src.file.string() + ": " + SDL_GetError());
        }
    }
    pixels_ += std::size_t(pic.width) * std::size_t(pic.height);
    lru_.push_front(Item{key, std::string(name), pic, frame_});
    map_.emplace(key, lru_.begin());
    src.resident.push_back(key);
    evict();
    return lru_.front().picture;
}

void SpriteCache::evict() {
    // Never a texture the current frame draws (the entry just added among them), even when
    // they alone pass the budget: dropping one would only make it again before the frame ends.
    while (pixels_ > budget_ && lru_.size() > 1) {
        Item& last = lru_.back();
        // The back holds the oldest frame number, so if it is the current one, nothing further
        // forward can go either.
        if (last.frame == frame_) {
            break;
        }
        pixels_ -= std::size_t(last.picture.width) * std::size_t(last.picture.height);
        if (last.picture.texture != nullptr) {
            SDL_DestroyTexture(last.picture.texture);
        }
        // Once a picture's last key is gone from `resident`, want() treats it as new and gives it
        // its exact size at once.
        if (auto s = sources_.find(last.name); s != sources_.end()) {
            std::erase(s->second.resident, last.key);
        }
        map_.erase(last.key);
        // Comes last because `last` refers to this element and its key is needed for the lookups
        // above.
        lru_.pop_back();
    }
}

}  // namespace catcorp::sdl
