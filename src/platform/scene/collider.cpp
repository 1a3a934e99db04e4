#include "platform/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace catcorp {

bool BoxCollider2D::containsWorldPoint(Vec2 world) const {
    Affine2 m = node().worldTransform();
    if (!m.invertible())
        return false;
    Vec2 local = m.inverse().apply(world) - offset_;
    return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

bool CircleCollider2D::containsWorldPoint(Vec2 world) const {
    // Like a physics engine, a circle stays round under non-uniform scale: the radius grows
    // with the larger scale factor.
    Affine2 m = node().worldTransform();
    Vec2 centre = m.apply(offset_);
    Vec2 s = m.scaleFactors();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    return (world - centre).length() <= r;
}

}  // namespace catcorp
