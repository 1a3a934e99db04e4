#pragma once

// The desks of the building's built floors and the figures of the cats seated at them. A desk
// is a world object tagged "Arrange" whose tap opens the seat dialog; the figures follow the
// roster whenever it changes or is loaded, so a restart shows everyone at their desk again
// without asking the server or saving anything. The figures come from a pool that grows as
// more cats sit down.

#include <cstddef>
#include <memory>
#include <vector>

#include "cats/desk_figure.h"
#include "platform/main_loop.h"
#include "platform/scene/component.h"
#include "shell/panel.h"

namespace catcorp {

// What a desk is: its floor (from 1), its seat on the floor (0 to 2), whether a cat sits there.
class FloorInfo final : public Component {
  public:
    FloorInfo(int floor, int seat) : floor_(floor), position(seat) {}
    int floor_;
    int position;
    bool isLocate = false;
};

class SeatDesks final : public Panel {
  public:
    static constexpr std::string_view kName = "Seating";
    // A desk's tap area around its seat point, in world units.
    static constexpr Vec2 kDeskSize{0.78f, 0.95f};

    explicit SeatDesks(PanelContext& context);
    ~SeatDesks() override;

    // Builds into the world: every desk of every building's floors, hidden until built.
    void build(Node& parent) override;
    // The desks of the built floors, who sits where, and every seated cat's figure.
    void refresh() override;
    bool shown() const override { return true; }
    void setShown(bool) override {}

    // The desk node of a seat; null when there is no such desk.
    Node* desk(int floor, int position) const;
    // The figure of the seated cat `catId`; null when it rests.
    Node* figureOf(int catId) const;
    // Figures made so far (in use or waiting in the pool).
    std::size_t figuresMade() const { return figures_.size(); }

  private:
    void DeskTap(Node& desk);
    // Seen only inside the building, and out of reach while a dialog is open.
    void syncShown();
    Node& takeFigure(std::size_t& next);

    Node* desks_ = nullptr;
    Node* cats_ = nullptr;
    std::vector<Node*> figures_;
    std::unique_ptr<FigureBook> book_;
    LoopHandle update_;
};

}  // namespace catcorp
