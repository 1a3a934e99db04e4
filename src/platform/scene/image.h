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
    // The picture covers its whole rectangle (a panel's face, a full-screen cover): what lies
    // behind it is out of sight. A plain colour at full strength always does; a sprite says so
    // here, since its transparent parts are not known to the scene.
    bool opaque() const;
    void setOpaque(bool opaque) { opaque_ = opaque; }

  private:
    std::string resource_;
    float fill_ = 1.0f;
    bool preserveAspect_ = false;
    bool opaque_ = false;
};

}  // namespace catcorp
