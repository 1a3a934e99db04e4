#pragma once

// The company's growth in the world: the level-up poster on the window of the next floor, and
// the construction site standing in front of the floor being built, with its countdown plate
// and its finish-now sign. It owns the construction's logic and steps it every frame.

#include <memory>
#include <string>

#include "shell/panel.h"

namespace catcorp {

class Construction;
class Text;

class ConstructionSite final : public Panel {
  public:
    static constexpr std::string_view kName = "Construction";
    explicit ConstructionSite(PanelContext& context);
    ~ConstructionSite() override;

    // Builds into the world, in front of the building.
    void build(Node& parent) override;
    // The poster and the site as the company stands.
    void refresh() override;
    bool shown() const override { return true; }
    void setShown(bool) override {}

    Construction& construction() { return *construction_; }

  private:
    void step();

    std::unique_ptr<Construction> construction_;
    Node* poster_ = nullptr;
    Node* site_ = nullptr;
    Text* plate_ = nullptr;
    std::string plateShown_;
    long long secondsShown_ = -1;
    // The company level the poster and the site were placed for.
    int placedAt_ = 0;
};

}  // namespace catcorp
