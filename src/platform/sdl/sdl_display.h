#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/display.h"
#include "platform/sdl/rgba_image.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/text_raster.h"

// Where the game's picture goes: a resizable portrait window, or (headless) an SDL surface
// drawn by SDL's software renderer, so that headless screenshots are the real pixels.
namespace catcorp::sdl {

class SdlDisplay final : public Display {
  public:
    struct Config {
        bool headless = false;
        int width = 720;
        int height = 1280;
        std::string title = "CatCorp";
        // Headless only: keep each frame's commands and draw them when the pixels are asked
        // for (screenshots), so that scripts waiting through many frames pay for no drawing.
        bool drawOnDemand = false;
        // Window only: shrink it (keeping its shape) when the screen is too small for it.
        bool fitToScreen = false;
    };

    // Null with `error` set when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlDisplay> create(const Config& config, const AssetPaths& paths,
                                              std::string& error);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    Vec2 size() const override;
    void render(const DrawList& commands, const Rect& viewport) override;
    std::string screenshot(const std::filesystem::path& file) override;
    void setKeepScreenAwake(bool awake) override;
    void setTextInput(bool active, const Rect& area) override;

    // The last frame's pixels (redrawn from the kept draw list in a window, whose back buffer
    // is gone after presenting).
    RgbaImage readFrame();

    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SceneRenderer& scene() { return *scene_; }
    std::uint64_t framesRendered() const { return frames_; }
    // Window pixels per unit of mouse coordinates (x, y); 1 except on high-density screens.
    void windowSizes(int& windowW, int& windowH, int& pixelW, int& pixelH) const;

  private:
    SdlDisplay() = default;
    void keep(const DrawList& commands, const Rect& viewport);
    // Draws the kept frame until nothing in it stands in for a picture still settling.
    void drawKept();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless frame buffer
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::uint64_t frames_ = 0;
    // The last frame's commands with their own copies of the texts and names they point to.
    DrawList kept_;
    std::deque<std::string> keptStrings_;
    Rect keptView_;
    bool drawOnDemand_ = false;
    bool keptUndrawn_ = false;
};

}  // namespace catcorp::sdl
