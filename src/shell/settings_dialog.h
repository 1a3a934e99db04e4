#pragma once

// The settings, opened from the menu button: the player's id and the account link (once the
// game is linked: the account's name and "linked" in the button's place).

#include "shell/panel.h"

namespace catcorp {

class Text;

class SettingsDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "SettingsPanel";
    explicit SettingsDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The id of the signed-in player and whether the game is linked.
    void refresh() override;

  private:
    Text* id_ = nullptr;
    Text* account_ = nullptr;
    Text* linked_ = nullptr;
    Node* linkButton_ = nullptr;
};

}  // namespace catcorp
