#pragma once

#include <string>

#include "platform/scene/graphic.h"

namespace catcorp {

// An interface picture filling its node's rectangle: a sprite by resource name, or a plain
// colour when the resource is empty (dim backgrounds, block panels). A raycast target by
// default, so it stops the pointer reaching the world. `fillAmount` < 1 shows only the left
// part (gauges: the loading bar, a level gauge).
class Image : public Graphic {
  public:
    Image() : Graphic(true) {}
    explicit Image(std::string resource);

    const std::string& resource() const { return resource_; }
    void setResource(std::string resource);
    float fillAmount() const { return fill_; }
    void setFillAmount(float fill);  // clamped to 0..1
    // Keeps the picture's own aspect inside the rectangle (the renderer letterboxes it).
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool keep);

  private:
    std::string resource_;
    float fill_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace catcorp
