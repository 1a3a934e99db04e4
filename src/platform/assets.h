#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace catcorp {

// Where assets are found: our own assets/ folder first, then the pictures generated at build
// time. A sprite "Common/btn-screen01" is <root>/sprites/Common/btn-screen01.svg (or .png); a
// text resource "chatJson/chatData" is <root>/chatJson/chatData.json (or .txt).
class AssetPaths {
  public:
    // The build's folders (CATCORP_ASSETS_DIR, CATCORP_GENERATED_ASSETS_DIR).
    AssetPaths();
    explicit AssetPaths(std::vector<std::filesystem::path> roots);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    void addRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }

    std::optional<std::filesystem::path> sprite(std::string_view name) const;
    std::optional<std::filesystem::path> textResource(std::string_view name) const;
    std::optional<std::filesystem::path> sound(std::string_view name) const;
    // Any file under a root by relative path.
    std::optional<std::filesystem::path> file(std::string_view relative) const;

    // Reads a text resource; nullopt (logged) when missing.
    std::optional<std::string> readText(std::string_view name) const;

  private:
    std::vector<std::filesystem::path> roots_;
};

// Loads pictures for the renderer (implemented with SDL_image by the window layer). Loading by
// name; completions arrive on the main loop.
class AssetLoader {
  public:
    virtual ~AssetLoader() = default;

    virtual bool spriteExists(std::string_view name) const = 0;
    // The picture's own size in pixels (the SVG's width/height), if it exists.
    virtual std::optional<Vec2> spriteSize(std::string_view name) const = 0;
    // Warms the cache for these sprites; `done(ok)` runs on the main loop when finished.
    virtual void preload(std::vector<std::string> names, std::function<void(bool ok)> done) = 0;
};

// Measures text as the renderer will draw it (SDL_ttf in the window layer).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Size of `text` at `fontSize` pixels, wrapped at `wrapWidth` pixels (0 = no wrapping).
    virtual Vec2 measure(std::string_view text, float fontSize, bool bold,
                         float wrapWidth) const = 0;
};

// Finds files through AssetPaths and reads SVG sizes from their header; no pixels. Used when
// there is no window layer (unit tests of game code).
class FileAssetLoader final : public AssetLoader {
  public:
    FileAssetLoader(AssetPaths paths, std::function<void(std::function<void()>)> post);
    bool spriteExists(std::string_view name) const override;
    std::optional<Vec2> spriteSize(std::string_view name) const override;
    void preload(std::vector<std::string> names, std::function<void(bool ok)> done) override;

  private:
    AssetPaths paths_;
    std::function<void(std::function<void()>)> post_;
};

// A measurer by rule of thumb: wide (CJK) characters one em, others about half an em, lines
// 1.2 em. Good enough for layout checks without fonts.
class ApproximateTextMeasurer final : public TextMeasurer {
  public:
    Vec2 measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const override;
};

// Reads width/height (or the viewBox) from an SVG document's root element.
std::optional<Vec2> svgDocumentSize(std::string_view svg);

}  // namespace catcorp
