#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

#include <memory>

#include "platform/sdl/rgba_image.h"

// Conversions between SDL surfaces and our plain RGBA images (inside the SDL layer only).
namespace catcorp::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies any surface into RGBA bytes (converting its format when needed). Empty on failure.
RgbaImage surfaceToRgba(SDL_Surface* surface);

// A new RGBA32 surface holding a copy of the image; null on failure.
SurfacePtr rgbaToSurface(const RgbaImage& image);

}  // namespace catcorp::sdl
