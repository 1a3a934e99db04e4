#pragma once

// The company level-up dialog, opened by the poster on the window of the next floor: the level
// now and after, the desks of the floors and the cats they need, the price, and the upgrade.

#include "economy/company_level_dialogs.h"
#include "shell/panel.h"

namespace catcorp {

class Construction;
class Text;

class LevelUpDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kLevelUpModal;
    explicit LevelUpDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The levels, the desks, the cats and the price of the level-up from the current level.
    void refresh() override;

    // The upgrade button: the dialog goes and the attempt is made.
    void UpgradeBtnClick();
    void CloseBtnClick();

  private:
    Construction* construction() const;

    Text* levels_ = nullptr;
    Text* desks_ = nullptr;
    Text* cats_ = nullptr;
    Text* price_ = nullptr;
};

}  // namespace catcorp
