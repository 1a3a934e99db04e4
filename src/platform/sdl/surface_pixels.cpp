/*
 * Copies pixels between SDL surfaces and tightly packed RGBA images of four bytes a pixel. Both
 * directions use SDL_PIXELFORMAT_RGBA32, which is R, G, B, A in memory order on any machine, and
 * both go row by row because a surface's pitch may be larger than width * 4. A failure comes back
 * as an empty image or a null pointer.
 */
#include "platform/sdl/surface_pixels.h"

#include <cstring>

namespace catcorp::sdl {

RgbaImage surfaceToRgba(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    // Owns the converted copy until the function returns. It stays null when the format already
    // fits, and src is then the caller's own surface, which is not freed here.
    SurfacePtr converted;
    SDL_Surface* src = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            return {};
        }
        src = converted.get();
    }
    RgbaImage out(src->w, src->h);
    if (SDL_LockSurface(src) != 0) {
        return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(src->pixels);
    const std::size_t row = std::size_t(src->w) * 4;
    for (int y = 0; y < src->h; ++y) {
        std::memcpy(&out.pixels[std::size_t(y) * row],
                    bytes + std::size_t(y) * std::size_t(src->pitch), row);
    }
    SDL_UnlockSurface(src);
    return out;
}

SurfacePtr rgbaToSurface(const RgbaImage& image) {
    if (image.empty()) {
        return nullptr;
    }
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        return nullptr;
    }
    SDL_LockSurface(s.get());
    auto* bytes = static_cast<std::uint8_t*>(s->pixels);
    const std::size_t row = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(bytes + std::size_t(y) * std::size_t(s->pitch),
                    &image.pixels[std::size_t(y) * row], row);
    }
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace catcorp::sdl
