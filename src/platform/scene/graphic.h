#pragma once

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace catcorp {

// Base of everything that draws: a colour (multiplied by the node's world tint) and whether the
// pointer can hit it. Interface graphics with raycastTarget set make isPointerOverUI true and
// are what the dispatch hits.
class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void setColor(Color color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha);

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // Extra multiplier set by a button or toggle that owns this graphic (disabled/pressed look).
    const Color& stateTint() const { return stateTint_; }
    void setStateTint(Color tint);

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    Color color_;
    Color stateTint_;
    bool raycastTarget_;
};

}  // namespace catcorp
