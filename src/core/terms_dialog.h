#pragma once

// The terms consent of a new installation: two boxes to tick (privacy, terms of use) and the
// start button, which goes on only when both are ticked.

#include "shell/panel.h"

namespace catcorp {

class Image;

class TermsDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "TermsDialog";
    explicit TermsDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The ticks from the consent flags.
    void refresh() override;

  private:
    Image* privacyMark_ = nullptr;
    Image* termsMark_ = nullptr;
};

}  // namespace catcorp
