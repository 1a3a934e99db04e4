#pragma once

// The opening story of a new company, before its first day at the office.

#include "shell/panel.h"

namespace catcorp {

class StoryPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "StoryPanel";
    explicit StoryPanel(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

    void build(Node& parent) override;
};

}  // namespace catcorp
