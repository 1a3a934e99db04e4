#include "platform/sdl/sdl_display.h"

#include <filesystem>
#include <string_view>

#include "platform/sdl/sdl_log.h"
#include "platform/sdl/surface_pixels.h"
#include "platform/sdl/svg_raster.h"

namespace catcorp::sdl {

std::unique_ptr<SdlDisplay> SdlDisplay::create(const Config& config, const AssetPaths& paths,
                                               std::string& error) {
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    if (config.headless) {
        // No video driver at all: the software renderer draws straight into our surface.
        d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (d->surface_ == nullptr) {
            error = std::string("cannot make a frame buffer: ") + SDL_GetError();
            return nullptr;
        }
        d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return nullptr;
        }
        d->videoStarted_ = true;
        // With no display server SDL falls back to a driver that draws nowhere: a "window"
        // nobody sees. Unless that was asked for by name (tests do), there is no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const bool invisible = driver != nullptr && (std::string_view(driver) == "offscreen" ||
                                                     std::string_view(driver) == "dummy");
        if (invisible && (asked == nullptr || asked[0] == '\0')) {
            error = std::string("no display to draw on (SDL found only its \"") + driver +
                    "\" video driver): start it under a desktop or Xvfb, or run --headless";
            return nullptr;
        }
        int w = config.width, h = config.height;
        SDL_Rect usable{};
        if (config.fitToScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
            usable.h > 0 && (w > usable.w || h > usable.h)) {
            // A 1280-pixel-high window does not fit a 1080-line screen: keep the shape, leave
            // room for the title bar.
            const double s = 0.94 * std::min(static_cast<double>(usable.w) / w,
                                             static_cast<double>(usable.h) / h);
            w = std::max(90, static_cast<int>(w * s));
            h = std::max(160, static_cast<int>(h * s));
        }
        // On dense screens the picture is drawn at the screen's own pixels; input arrives in
        // window units and is scaled to them (InputMapper::setWindowSize).
        d->window_ =
            SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (d->window_ == nullptr) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        SDL_SetWindowMinimumSize(d->window_, 90, 160);
        // SDL takes text from the keyboard from the start on desktops; the game asks for it
        // only while a text field has the focus (setTextInput).
        SDL_StopTextInput();
        // Without a graphics device, OpenGL would be Mesa drawing on the processor: some 60 MB
        // of compiler and a thread per core, and no faster than SDL's own software renderer,
        // which the game's drawing is made for. SDL_RENDER_DRIVER still chooses when set.
        const char* wanted = SDL_getenv("SDL_RENDER_DRIVER");
        const bool choose = wanted == nullptr || wanted[0] == '\0';
        std::error_code ec;
        const bool gpu = std::filesystem::exists("/dev/dri", ec);
        if (choose && !gpu) {
            // The window's own frame buffer too: not a GL texture standing in for it.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (d->renderer_ == nullptr) {
            d->renderer_ = SDL_CreateRenderer(d->window_, -1, 0);
        }
        if (d->renderer_ == nullptr) {
            d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (d->renderer_ == nullptr) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(d->renderer_, &info) == 0) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(d->renderer_, &w, &h);
        catcorp::logInfo("display", std::string(config.headless ? "headless" : "window") + " " +
                                        std::to_string(w) + "x" + std::to_string(h) +
                                        ", renderer " + info.name);
    }
    d->fonts_ = std::make_unique<FontCache>();
    d->scene_ = std::make_unique<SceneRenderer>(d->renderer_, paths, *d->fonts_);
    // A window makes new picture sizes in the background so animations keep their pace;
    // headless frames stay repeatable with everything made at once.
    d->scene_->sprites().setBackgroundRasterising(!config.headless);
    d->drawOnDemand_ = config.headless && config.drawOnDemand;
    return d;
}

SdlDisplay::~SdlDisplay() {
    scene_.reset();  // textures go before their renderer
    fonts_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Vec2 SdlDisplay::size() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return {1, 1};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlDisplay::windowSizes(int& windowW, int& windowH, int& pixelW, int& pixelH) const {
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &windowW, &windowH);
    } else {
        windowW = pixelW;
        windowH = pixelH;
    }
}

void SdlDisplay::keep(const DrawList& commands, const Rect& viewport) {
    kept_ = commands;
    keptStrings_.clear();
    for (DrawCommand& c : kept_) {
        if (!c.resource.empty()) {
            c.resource = keptStrings_.emplace_back(c.resource);
        }
        if (!c.text.empty()) {
            c.text = keptStrings_.emplace_back(c.text);
        }
    }
    keptView_ = viewport;
}

void SdlDisplay::render(const DrawList& commands, const Rect& viewport) {
    ++frames_;
    if (drawOnDemand_) {
        keep(commands, viewport);
        keptUndrawn_ = true;
        return;
    }
    scene_->draw(commands, viewport);
    if (window_ != nullptr) {
        keep(commands, viewport);
    }
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::drawKept() {
    // Pictures that were moving settle on their exact size within a few draws.
    for (int i = 0; i <= SpriteCache::kExactAfter; ++i) {
        scene_->draw(kept_, keptView_);
        if (!scene_->wantsRefinement()) {
            break;
        }
    }
    keptUndrawn_ = false;
}

RgbaImage SdlDisplay::readFrame() {
    RgbaImage image;
    if (surface_ != nullptr) {
        if (keptUndrawn_) {
            drawKept();
        }
        image = surfaceToRgba(surface_);
    } else {
        scene_->draw(kept_, keptView_);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        image = RgbaImage(w, h);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                 w * 4) != 0) {
            logWarningOnce("display", std::string("cannot read the frame: ") + SDL_GetError());
            return {};
        }
        SDL_RenderPresent(renderer_);
    }
    // The picture on screen is opaque whatever the frame buffer's alpha says.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return image;
}

std::string SdlDisplay::screenshot(const std::filesystem::path& file) {
    RgbaImage image = readFrame();
    if (image.empty()) {
        return "no frame to save";
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return writePng(image, file.string());
}

void SdlDisplay::setTextInput(bool active, const Rect& area) {
    if (window_ == nullptr) {
        return;  // headless: scripts type through the engine's input directly
    }
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    // The candidate window of an input method goes next to this rectangle, in window units.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    windowSizes(ww, wh, pw, ph);
    const float sx = pw > 0 ? static_cast<float>(ww) / static_cast<float>(pw) : 1.0f;
    const float sy = ph > 0 ? static_cast<float>(wh) / static_cast<float>(ph) : 1.0f;
    SDL_Rect r{static_cast<int>(area.x * sx), static_cast<int>(area.y * sy),
               static_cast<int>(area.w * sx), static_cast<int>(area.h * sy)};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();  // on phones this brings up the on-screen keyboard
}

void SdlDisplay::setKeepScreenAwake(bool awake) {
    if (window_ == nullptr) {
        return;
    }
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace catcorp::sdl
