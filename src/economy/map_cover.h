#pragma once

// The loading cover of a move between buildings: a white screen with a cat in its middle that
// hides the building's map while the next one loads. One map is loaded at a time; a move
// replaces it, and the answer of a load that a newer move overtook is dropped.

#include <string>
#include <string_view>

#include "platform/tween.h"
#include "shell/panel.h"

namespace catcorp {

class Image;

class CatLoadingPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "CatLoadingPanel";
    explicit CatLoadingPanel(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

    void build(Node& parent) override;

    // Replaces the loaded map with the map of the building `where`: behind the cover when
    // `is_loading`, at once (the start of play) otherwise.
    void MapGenerate(std::string_view where, bool is_loading);
    // The covered load: a short wait, the map's pictures loaded in the background, then the
    // cover fades away over the new map.
    void ChangeMap(std::string_view where);

    // The map whose pictures are loading ("" when none is).
    const std::string& loadingMap() const { return loading_; }

  private:
    // Loads the pictures of `where`'s map, then shows it, unless a newer load began meanwhile.
    void load(std::string where, std::function<void()> then);
    void stopTweens();

    Image* cover_ = nullptr;
    Node* cat_ = nullptr;
    std::string loading_;
    int generation_ = 0;
    TweenHandle coverTween_;
    TweenHandle catTween_;
};

}  // namespace catcorp
