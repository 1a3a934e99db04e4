#pragma once

#include <memory>
#include <vector>

#include "shell/panel.h"

namespace catcorp {

// Every panel of the game scene, made fresh for a run, in drawing order (later ones above).
std::vector<std::unique_ptr<Panel>> MakePanels(PanelContext& context);

}  // namespace catcorp
