#pragma once

#include "platform/scene/component.h"

namespace catcorp {

// Keeps its node's rectangle on the canvas's safe area (away from notches and rounded
// corners). Put it on a full-screen frame whose parent is the canvas root.
class SafeAreaFitter : public Component {
  public:
    void update(double dt) override;
};

}  // namespace catcorp
