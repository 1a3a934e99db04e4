#pragma once

// The settlement dialog: how much the staff earned while the CEO was away (or an hourglass paid
// at once), for how long, and the close that starts the coin counter's count-up.

#include "economy/collection.h"
#include "shell/panel.h"

namespace catcorp {

class Text;

class CalculateDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kCalculateModal;
    explicit CalculateDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The title of a collection or of an item, the time worked and the amount.
    void refresh() override;
    // The back key closes it as its button does, so the count-up still runs.
    bool back() override;

    // The close button: the building shows again, and the settlement is closed.
    void CalculateModalClose();

  private:
    Text* title_ = nullptr;
    Text* time_ = nullptr;
    Text* amount_ = nullptr;
};

}  // namespace catcorp
