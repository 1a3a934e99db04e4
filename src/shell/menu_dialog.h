#pragma once

// The menu of the play screen: the way to the settings, and to each screen of the company as it
// comes (achievements, attendance, the CEO room, the collection book, the messenger).

#include "shell/panel.h"

namespace catcorp {

class MenuDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "MenuPanel";
    explicit MenuDialog(PanelContext& context) : Panel(context, kName) {}
    void build(Node& parent) override;
};

}  // namespace catcorp
