/*
 * Answers questions about text size and pictures without a renderer: text goes through a
 * rasteriser of its own, and picture sizes are read from the files on each call. Preloading
 * decodes its list on a new thread, discards the pixels and hands only the verdict to `post`,
 * which decides where `done` runs.
 */
#include "platform/sdl/sdl_services.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/sdl_log.h"
#include "platform/sdl/svg_raster.h"

namespace catcorp::sdl {

SdlTextMeasurer::SdlTextMeasurer(std::function<Language()> language)
    : language_(std::move(language)) {}

// The language is asked for on each call, so a switch shows in the next measurement. A wrap width
// of 0.4 becomes 1, not 0, because 0 is what zero and negative widths give.
Vec2 SdlTextMeasurer::measure(std::string_view text, float fontSize, bool bold,
                              float wrapWidth) const {
    TextStyle style;
    style.lang = language_ ? languageCode(language_()) : "ko";
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    style.bold = bold;
    style.wrapWidth = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
    const SDL_Point p = raster_.measure(text, style);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

SdlAssetLoader::SdlAssetLoader(AssetPaths paths, std::function<void(std::function<void()>)> post)
    : paths_(std::move(paths)), post_(std::move(post)) {}

SdlAssetLoader::~SdlAssetLoader() {
    for (std::thread& t : workers_) {
        // A std::thread destroyed unjoined ends the program. The worker calls `post` before it
        // finishes, so whatever `post` uses must outlive this loader.
        t.join();
    }
}

bool SdlAssetLoader::spriteExists(std::string_view name) const {
    return paths_.sprite(name).has_value();
}

std::optional<Vec2> SdlAssetLoader::spriteSize(std::string_view name) const {
    const auto file = paths_.sprite(name);
    if (!file) {
        return std::nullopt;
    }
    if (file->extension() == ".svg") {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        double w = 0, h = 0;
        if (!svgNaturalSize(text.str(), w, h)) {
            return std::nullopt;
        }
        return Vec2{static_cast<float>(w), static_cast<float>(h)};
    }
    // Decodes the whole image just to learn its dimensions, so a call costs as much as loading it.
    ImageResult img = loadImageFile(file->string());
    if (!img) {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(img.image.width), static_cast<float>(img.image.height)};
}

void SdlAssetLoader::preload(std::vector<std::string> names, std::function<void(bool ok)> done) {
    // Reading and rasterising once at the pictures' own size proves they are usable; it runs off
    // the main thread so a long list does not stall the frame.
    // Preloads are rare (one per screen set); their threads are joined when the loader goes.
    workers_.emplace_back([paths = paths_, names = std::move(names), done = std::move(done),
                           post = post_]() mutable {
        bool ok = true;
        // A bad name does not end the loop, so one preload logs each faulty picture; an empty list
        // reports true.
        for (const std::string& name : names) {
            const auto file = paths.sprite(name);
            if (!file) {
                logWarningOnce("sprites", "no picture named '" + name + "'");
                ok = false;
                continue;
            }
            ImageResult img = file->extension() == ".svg" ? rasterizeSvgFile(file->string(), 0, 0)
                                                          : loadImageFile(file->string());
            if (!img) {
                logWarningOnce("sprites", img.error);
                ok = false;
            }
        }
        post([done = std::move(done), ok] {
            if (done) {
                done(ok);
            }
        });
    });
}

}  // namespace catcorp::sdl
