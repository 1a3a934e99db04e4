#pragma once

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace catcorp {

// Keeps a background picture covering its parent (the whole canvas) without stretching it:
// the node is centred on its parent and sized to the picture's shape, scaled just enough to
// cover the parent's rectangle; what reaches past the window is cut off by it. A 9:16
// background fills a 9:16 window exactly, loses a little of its sides on a 20:9 phone and of
// its top and bottom on a 4:3 tablet.
class CoverFitter : public Component {
  public:
    // The picture's own size (its reference size in canvas units, 1080 x 1920 for most).
    explicit CoverFitter(Vec2 pictureSize) : picture_(pictureSize) {}
    void update(double dt) override;
    // Sizes the node now (update does it every frame).
    void apply();

  private:
    Vec2 picture_;
};

}  // namespace catcorp
