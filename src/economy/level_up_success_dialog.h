#pragma once

// The company reached its new level: the success panel shown over the new floor's site.

#include "economy/company_level_dialogs.h"
#include "shell/panel.h"

namespace catcorp {

class Text;

class LevelUpSuccessDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kLevelUpSuccessModal;
    explicit LevelUpSuccessDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    void refresh() override;
    void ConfirmBtnClick();

  private:
    Text* body_ = nullptr;
};

}  // namespace catcorp
