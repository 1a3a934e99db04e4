#pragma once

// The opening story of a new company, before its first day at the office.

#include "shell/panel.h"

namespace catcorp {

class StoryPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "StoryPanel";
    using Panel::Panel;

    std::string_view name() const override { return kName; }
    PanelKind kind() const override { return PanelKind::Layer; }
    void build(Node& parent) override;
};

}  // namespace catcorp
