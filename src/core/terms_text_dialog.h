#pragma once

// The text of one of the terms the player agrees to on a first launch (the terms of use, or how
// their information is used), opened from that box's "view" button over the terms dialog: a
// title, the text in a scroll list, and a close button.

#include <string>

#include "shell/panel.h"

namespace catcorp {

class Text;
class ScrollView;

class TermsTextDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "TermsTextDialog";
    explicit TermsTextDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // Shows a text: its title and body keys. Call before opening.
    void setText(const std::string& titleKey, const std::string& bodyKey);
    // Lays the body out again for the current language, from the top.
    void refresh() override;

  private:
    Text* title_ = nullptr;
    Text* body_ = nullptr;
    ScrollView* scroll_ = nullptr;
};

}  // namespace catcorp
