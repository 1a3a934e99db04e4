#pragma once

// The settings, opened from the menu button: the player's id and the account link.

#include "shell/panel.h"

namespace catcorp {

class Text;

class SettingsDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "SettingsPanel";
    explicit SettingsDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The id of the signed-in player.
    void refresh() override;

  private:
    Text* id_ = nullptr;
};

}  // namespace catcorp
