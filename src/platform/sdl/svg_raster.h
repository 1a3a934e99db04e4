#pragma once

#include "platform/host_only.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/rgba_image.h"

// Turning our vector art into pixels, and pixels into PNG files. Used by the game's sprite
// loader and by the art tools (contact sheets, sprite checks), so nothing here exposes SDL.
namespace catcorp::sdl {

// Result of a load: an image, or the reason there is none.
struct ImageResult {
    RgbaImage image;
    std::string error;  // empty when the load worked

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Rasterises an SVG at width x height pixels. Either side may be 0 to keep the drawing's aspect
// ratio; both 0 gives the drawing's own size; both given fits the drawing inside, keeping its
// aspect (one side may come out smaller). Sizes are capped at 8192 on a side.
ImageResult rasterizeSvgFile(const std::string& path, int width, int height);
ImageResult rasterizeSvgText(std::string_view svg, int width, int height);
// Rasterises an SVG stretched to exactly width x height (both > 0), whatever its aspect: for
// pictures laid over a rectangle of another shape (a dim background, a gauge's fill).
ImageResult rasterizeSvgTextStretched(std::string_view svg, int width, int height);
// Rasterises only the part at x, y (width x height pixels) of the SVG stretched to
// fullWidth x fullHeight: a picture far larger than the screen (a map seen close up) costs no
// more than the part of it on view.
ImageResult rasterizeSvgTextPart(std::string_view svg, int fullWidth, int fullHeight, int x, int y,
                                 int width, int height);

// Size the SVG declares for itself (width/height attributes, else its viewBox), without
// rasterising it. Returns false when the text has no usable <svg> root size.
bool svgNaturalSize(std::string_view svg, double& width, double& height);

// Loads any image SDL_image reads (PNG above all) at its own size.
ImageResult loadImageFile(const std::string& path);

// Writes RGBA pixels as a PNG file. Returns an empty string on success, else the reason.
std::string writePng(const RgbaImage& image, const std::string& path);

}  // namespace catcorp::sdl
