#pragma once

// The office building in the world: its map, its exterior, the window fronts seen from outside
// and the floors seen inside, one per company level of that building; and the zoom between the
// whole building and the floors. The building on show is the one in WhereMap, built at its own
// place from the buildings' table; a move on the world map rebuilds it there.

#include <memory>
#include <string>
#include <string_view>

#include "shell/panel.h"

namespace catcorp {

class CameraDrag;
class PinchZoom;
class ZoomInOut;

class BuildingView final : public Panel {
  public:
    static constexpr std::string_view kName = "Building";
    static constexpr float kZoomedOutSize = 11.24f;
    static constexpr float kZoomedInSize = 3.17f;
    explicit BuildingView(PanelContext& context);
    ~BuildingView() override;

    // Builds into the world, not under the interface root.
    void build(Node& parent) override;
    // As many floors as the company has levels in the building on show.
    void refresh() override;

    // Builds the building of `where` (a WhereMap name) at its place: its exterior, window fronts
    // and floors; the zoom stays as it is. Its map comes with SetMap.
    void ShowBuilding(std::string_view where);
    // The building on show ("main" until a move).
    std::string_view shownBuilding() const { return shown_; }
    // The map of `where`, once its pictures are loaded; empty hides the map while one loads.
    void SetMap(std::string_view where);
    // The floor node of a company level, when that floor is in the building on show (built or
    // not); null otherwise. Desks, posters and sites hang on it and move with the building.
    Node* floorOfLevel(int level) const;
    Node* windowOfLevel(int level) const;
    bool shown() const override { return true; }
    void setShown(bool) override {}

    // The zoom toggle between the whole building (CameraCondition 0) and its floors (2).
    void CameraZoomClick();
    // Back from a full-screen panel (the store, the collection book, the CEO room): the whole
    // building of WhereMap, zoomed out.
    void ReturnScreen();
    // The camera's drag over the floors; null until built.
    CameraDrag* cameraDrag() const { return cameraDrag_.get(); }
    // The exterior over the window fronts, hidden while a collection is settled. It is only
    // ever seen from outside: zoomed in on the floors it stays hidden whatever is asked.
    void SetExteriorShown(bool shown);

  private:
    std::string shown_ = "main";
    Node* world_ = nullptr;
    Node* map_ = nullptr;
    Node* exterior_ = nullptr;
    Node* windows_ = nullptr;
    Node* floors_ = nullptr;
    // The camera's gestures over the building: the drag, and the pinch and the wheel that
    // zoom as the toggle does.
    std::unique_ptr<CameraDrag> cameraDrag_;
    std::unique_ptr<PinchZoom> pinchZoom_;
    std::unique_ptr<ZoomInOut> wheelZoom_;
};

}  // namespace catcorp
