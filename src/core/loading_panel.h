#pragma once

// The loading cover of the start-up road: the cat, the gauge with its percentage, the version.

#include "shell/panel.h"

namespace catcorp {

class Image;
class Text;

class LoadingPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "LoadingPanel";
    explicit LoadingPanel(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

    void build(Node& parent) override;
    // The gauge from ServerLogin's Loading, the version from the device's facts.
    void refresh() override;

  private:
    Image* fill_ = nullptr;
    Text* percent_ = nullptr;
    Text* version_ = nullptr;
};

}  // namespace catcorp
