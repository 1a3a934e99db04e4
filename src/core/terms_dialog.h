#pragma once

// The terms consent of a new installation: two boxes to tick (privacy, terms of use), each
// with its caption (a tap on it ticks the box too) and a button that opens its text, and the
// start button, which looks disabled and does nothing until both are ticked.

#include <string>

#include "shell/panel.h"

namespace catcorp {

class Button;
class Image;

class TermsDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "TermsDialog";
    explicit TermsDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The ticks from the consent flags.
    void refresh() override;

  private:
    void showText(const std::string& titleKey, const std::string& textKey);

    Image* privacyMark_ = nullptr;
    Image* termsMark_ = nullptr;
    Button* confirm_ = nullptr;
};

}  // namespace catcorp
