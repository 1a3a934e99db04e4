#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace catcorp::sdl {
namespace {

SDL_FRect toSdl(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

void setMods(SDL_Texture* t, const Color& c) {
    SDL_SetTextureColorMod(t, Color::to8(c.r), Color::to8(c.g), Color::to8(c.b));
    SDL_SetTextureAlphaMod(t, Color::to8(c.a));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AssetPaths& paths, FontCache& fonts)
    : renderer_(renderer),
      raster_(fonts),
      sprites_(renderer,
               [&] {
                   std::vector<std::filesystem::path> roots;
                   for (const auto& root : paths.roots()) {
                       roots.push_back(root / "sprites");
                   }
                   return roots;
               }()),
      texts_(renderer, raster_) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (s != nullptr) {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (white_ != nullptr) {
            SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        }
    }
}

SceneRenderer::~SceneRenderer() {
    if (white_ != nullptr) {
        SDL_DestroyTexture(white_);
    }
}

void SceneRenderer::draw(const DrawList& list, const Rect& view) {
    sprites_.beginFrame();
    texts_.beginFrame();
    view_ = view;
    sprites_.collect();
    refine_ = false;
    lastTurned_.swap(turned_);
    turned_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The view gets the background; only the bars around it (often none) are filled apart, so
    // the frame pays for one clear, not a clear and a full-screen fill.
    SDL_SetRenderDrawColor(renderer_, Color::to8(background_.r), Color::to8(background_.g),
                           Color::to8(background_.b), 255);
    SDL_RenderClear(renderer_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const float w = static_cast<float>(outW), h = static_cast<float>(outH);
    const SDL_FRect bars[] = {{0, 0, view.x, h},
                              {view.x + view.w, 0, w - view.x - view.w, h},
                              {view.x, 0, view.w, view.y},
                              {view.x, view.y + view.h, view.w, h - view.y - view.h}};
    SDL_SetRenderDrawColor(renderer_, Color::to8(bars_.r), Color::to8(bars_.g), Color::to8(bars_.b),
                           255);
    for (const SDL_FRect& b : bars) {
        if (b.w > 0 && b.h > 0) {
            SDL_RenderFillRectF(renderer_, &b);
        }
    }

    currentClip_ = {-1, -1, -1, -1};
    for (const DrawCommand& c : list) {
        if (c.color.a <= 0.0f) {
            continue;
        }
        setClip(c, view);
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
                drawSprite(c);
                break;
            case DrawCommand::Kind::Fill:
                drawFill(c);
                break;
            case DrawCommand::Kind::Text:
                drawText(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::setClip(const DrawCommand& c, const Rect& view) {
    Rect clip = c.clipped ? intersect(view, c.clip) : view;
    // Whole pixels: the clip rectangle of SDL is integral.
    const float x0 = std::floor(clip.x), y0 = std::floor(clip.y);
    const float x1 = std::ceil(clip.x + clip.w), y1 = std::ceil(clip.y + clip.h);
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    if (clip == currentClip_) {
        return;
    }
    currentClip_ = clip;
    const SDL_Rect r{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                     static_cast<int>(clip.h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// In SDL's software renderer a smooth (linear) scaled copy with blending goes through a
// temporary surface on every call, and a smooth rotation costs several times a nearest-pixel
// one. Pictures at rest are made at their exact size and copied one to one; what is scaled or
// turned from frame to frame (a popping dialog, a spinning spark) takes the fast nearest-pixel
// path, and a rotated picture that holds still for a frame is drawn smooth again.
void SceneRenderer::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst,
                         const DrawCommand& c, bool flipX, bool flipY, const SDL_FPoint* center) {
    if (software_) {
        bool smooth = false;
        if (c.rotation != 0.0f) {
            std::string key(c.kind == DrawCommand::Kind::Text ? c.text : c.resource);
            for (float v : {dst.x, dst.y, dst.w, dst.h, c.rotation * 10.0f}) {
                key += ' ' + std::to_string(std::lround(v));
            }
            smooth = lastTurned_.count(key) != 0;
            if (!smooth) {
                refine_ = true;
            }
            turned_.insert(std::move(key));
        }
        SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    if (c.rotation == 0.0f && !flipX && !flipY) {
        SDL_RenderCopyF(renderer_, t, src, &dst);
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, src, &dst, c.rotation, center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawSprite(const DrawCommand& c) {
    if (c.rect.empty() || c.fill <= 0.0f) {
        return;
    }
    Rect dst = c.rect;
    if (c.preserveAspect) {
        const Vec2 n = sprites_.naturalSize(c.resource);
        if (n.x > 0 && n.y > 0) {
            const float s = std::min(dst.w / n.x, dst.h / n.y);
            const Vec2 size{n.x * s, n.y * s};
            dst = {dst.x + (dst.w - size.x) / 2, dst.y + (dst.h - size.y) / 2, size.x, size.y};
        }
    }
    // A picture far larger than the view (a map close up) is made only where it is seen.
    const Rect seen = intersect(dst, c.clipped ? intersect(view_, c.clip) : view_);
    if (c.rotation == 0.0f && c.fill >= 1.0f && !c.flipX && !c.flipY &&
        dst.w * dst.h > kPartOfLargerThan * view_.w * view_.h) {
        if (seen.empty()) {
            return;
        }
        Rect drawn;
        const SpriteCache::Picture& part = sprites_.getPart(
            c.resource, dst.w, dst.h, {seen.x - dst.x, seen.y - dst.y, seen.w, seen.h}, drawn);
        if (part.texture == nullptr || drawn.empty()) {
            return;
        }
        if (!part.exact) {
            refine_ = true;
        }
        setMods(part.texture, c.color);
        const bool copyOnly = part.opaque && Color::to8(c.color.a) == 255;
        SDL_SetTextureBlendMode(part.texture, copyOnly ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const Rect to{dst.x + drawn.x, dst.y + drawn.y, drawn.w, drawn.h};
        copy(part.texture, nullptr, toSdl(to), c, false, false, nullptr);
        return;
    }
    const SpriteCache::Picture& pic = sprites_.get(c.resource, dst.w, dst.h);
    if (pic.texture == nullptr) {
        return;
    }
    if (!pic.exact) {
        refine_ = true;
    }
    setMods(pic.texture, c.color);
    // A rotated copy leaves transparent corners, so only unrotated opaque pictures skip blending.
    const bool copyOnly = pic.opaque && c.rotation == 0.0f && Color::to8(c.color.a) == 255;
    SDL_SetTextureBlendMode(pic.texture, copyOnly ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FPoint center{c.rect.x + c.rect.w / 2 - dst.x, c.rect.y + c.rect.h / 2 - dst.y};
    if (c.fill < 1.0f) {
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(pic.width * c.fill))),
                           pic.height};
        SDL_FRect d = toSdl(dst);
        d.w = dst.w * c.fill;
        copy(pic.texture, &src, d, c, c.flipX, c.flipY, &center);
        return;
    }
    copy(pic.texture, nullptr, toSdl(dst), c, c.flipX, c.flipY, &center);
}

void SceneRenderer::drawFill(const DrawCommand& c) {
    if (c.rect.empty() || white_ == nullptr) {
        return;
    }
    setMods(white_, c.color);
    SDL_FRect d = toSdl(c.rect);
    d.w *= std::clamp(c.fill, 0.0f, 1.0f);
    const SDL_FPoint center{c.rect.w / 2, c.rect.h / 2};
    copy(white_, nullptr, d, c, false, false, &center);
}

TextStyle SceneRenderer::styleFor(const DrawCommand& c, int pixelSize) const {
    TextStyle s;
    s.lang = lang_;
    s.pixelSize = pixelSize;
    s.bold = c.bold;
    s.wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::floor(c.rect.w))) : 0;
    s.align = c.hAlign == HAlign::Left    ? LineAlign::Left
              : c.hAlign == HAlign::Right ? LineAlign::Right
                                          : LineAlign::Center;
    return s;
}

int SceneRenderer::fittedFontSize(const DrawCommand& c) {
    const int size = std::max(1, static_cast<int>(std::lround(c.fontSize)));
    if (c.minFontSize <= 0.0f || c.minFontSize >= c.fontSize) {
        return size;
    }
    const int minSize = std::max(1, static_cast<int>(std::lround(c.minFontSize)));
    auto hundredths = [&](float v) {
        return static_cast<int>(std::lround(100.0f * v / c.fontSize));
    };
    const auto key =
        std::make_tuple(std::string(c.text), lang_, c.bold, c.wrap, hundredths(c.rect.w),
                        hundredths(c.rect.h), hundredths(c.minFontSize));
    if (auto it = fitted_.find(key); it != fitted_.end()) {
        return std::clamp(static_cast<int>(std::lround(it->second * c.fontSize)), minSize, size);
    }
    auto fits = [&](int px) {
        const SDL_Point m = raster_.measure(c.text, styleFor(c, px));
        return static_cast<float>(m.x) <= c.rect.w + 0.5f &&
               static_cast<float>(m.y) <= c.rect.h + 0.5f;
    };
    int chosen = size;
    if (!fits(size)) {
        // Largest size in [minSize, size) that fits; the minimum when none does.
        int lo = minSize, hi = size - 1;
        chosen = minSize;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                chosen = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    if (fitted_.size() > 4096) {
        fitted_.clear();
    }
    fitted_.emplace(key, static_cast<float>(chosen) / c.fontSize);
    return chosen;
}

void SceneRenderer::drawText(const DrawCommand& c) {
    if (c.text.empty() || c.fontSize <= 0.0f) {
        return;
    }
    const int px = fittedFontSize(c);
    const TextStyle exact = styleFor(c, px);
    const TextTextureCache::Entry* e = texts_.find(c.text, exact);
    TextStyle used = exact;
    float scale = 1.0f;
    if (e == nullptr) {
        // A text whose size keeps changing (growing with a dialog) is drawn from a size step
        // and scaled, until one size has held for a few frames and gets its own picture.
        const int step = SpriteCache::sizeStep(static_cast<float>(px));
        std::string key = std::string(c.text) + '\x1f' + std::to_string(px);
        // A text seen for the first time is most likely standing still: made at its size now.
        const auto [last, firstSeen] = textSizes_.try_emplace(std::string(c.text), px);
        last->second = px;
        const bool settled = firstSeen || ++textRequests_[key] >= SpriteCache::kExactAfter;
        if (settled) {
            textRequests_.erase(key);
            e = &texts_.get(c.text, exact);
        } else {
            TextStyle stepped = styleFor(c, step);
            if (exact.wrapWidth > 0) {
                // The box keeps its width in ems while it scales; counted in twentieths of an
                // em, the stand-in's wrap width stays one value through the whole animation.
                const float ems = std::round(20.0f * c.rect.w / c.fontSize) / 20.0f;
                stepped.wrapWidth = std::max(1, static_cast<int>(ems * static_cast<float>(step)));
            }
            e = &texts_.get(c.text, stepped);
            used = stepped;
            scale = static_cast<float>(px) / static_cast<float>(step);
            refine_ = true;
        }
        if (textRequests_.size() > 4096 || textSizes_.size() > 4096) {
            textRequests_.clear();
            textSizes_.clear();
        }
    }
    if (e->texture == nullptr) {
        return;
    }
    const float w = static_cast<float>(e->width) * scale, h = static_cast<float>(e->height) * scale;
    float x = c.rect.x, y = c.rect.y;
    switch (c.hAlign) {
        case HAlign::Left:
            break;
        case HAlign::Center:
            x += (c.rect.w - w) / 2;
            break;
        case HAlign::Right:
            x += c.rect.w - w;
            break;
    }
    switch (c.vAlign) {
        case VAlign::Top:
            break;
        case VAlign::Middle:
            y += (c.rect.h - h) / 2;
            break;
        case VAlign::Bottom:
            y += c.rect.h - h;
            break;
    }
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    if (c.outlineWidth > 0.0f) {
        // The outline is a picture of its own, reaching past the glyphs as far as it is thick
        // on every side, drawn in its colour under them.
        TextStyle ring = used;
        ring.outline = std::max(1, static_cast<int>(std::lround(c.outlineWidth / scale)));
        const TextTextureCache::Entry& o = texts_.get(c.text, ring);
        if (o.texture != nullptr) {
            const SDL_FRect od{dst.x + static_cast<float>(o.origin.x) * scale,
                               dst.y + static_cast<float>(o.origin.y) * scale,
                               static_cast<float>(o.width) * scale,
                               static_cast<float>(o.height) * scale};
            setMods(o.texture, c.outlineColor);
            const SDL_FPoint oc{c.rect.x + c.rect.w / 2 - od.x, c.rect.y + c.rect.h / 2 - od.y};
            copy(o.texture, nullptr, od, c, false, false, &oc);
        }
        // Making the outline may have pushed the glyphs' own picture out of the cache.
        e = texts_.find(c.text, used);
        if (e == nullptr) {
            e = &texts_.get(c.text, used);
        }
        if (e->texture == nullptr) {
            return;
        }
    }
    setMods(e->texture, c.color);
    const SDL_FPoint center{c.rect.x + c.rect.w / 2 - dst.x, c.rect.y + c.rect.h / 2 - dst.y};
    copy(e->texture, nullptr, dst, c, false, false, &center);
}

}  // namespace catcorp::sdl
