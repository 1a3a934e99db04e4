#pragma once

// The hidden developer panel of developer builds, opened by an invisible button in the top
// left corner: the time shifts, the construction's completion and the daily reset of
// DebugSetting.
#ifdef CATCORP_DEVELOPER

#include <memory>

#include "core/debug_setting.h"
#include "shell/panel.h"

namespace catcorp {

class DebugSettingPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "DebugSetting";
    explicit DebugSettingPanel(PanelContext& context);

    void build(Node& parent) override;

  private:
    DebugSetting debug_;
};

}  // namespace catcorp

#endif
