#pragma once

#include "platform/host_only.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/localization.h"
#include "platform/sdl/text_raster.h"

// The engine's asset and text-measuring services, answered the way the SDL renderer draws.
namespace catcorp::sdl {

// Measures with the same fonts and wrapping as the renderer, in the current language's face.
class SdlTextMeasurer final : public TextMeasurer {
  public:
    // `language` tells which face to measure with (the engine's current language).
    explicit SdlTextMeasurer(std::function<Language()> language);
    Vec2 measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const override;

  private:
    std::function<Language()> language_;
    mutable FontCache fonts_;
    mutable TextRasterizer raster_{fonts_};
};

// Finds pictures through the asset folders and reads their own sizes. Preloading checks that
// every picture exists and can be read, and reports on the main loop.
class SdlAssetLoader final : public AssetLoader {
  public:
    SdlAssetLoader(AssetPaths paths, std::function<void(std::function<void()>)> post);
    // Waits for preloads still running.
    ~SdlAssetLoader() override;
    SdlAssetLoader(const SdlAssetLoader&) = delete;
    SdlAssetLoader& operator=(const SdlAssetLoader&) = delete;
    bool spriteExists(std::string_view name) const override;
    std::optional<Vec2> spriteSize(std::string_view name) const override;
    void preload(std::vector<std::string> names, std::function<void(bool ok)> done) override;

  private:
    AssetPaths paths_;
    std::function<void(std::function<void()>)> post_;
    std::vector<std::thread> workers_;
};

}  // namespace catcorp::sdl
