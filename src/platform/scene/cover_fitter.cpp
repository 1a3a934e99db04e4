/*
 * Refits the node to its parent on every update, so a resized parent is followed.
 */
#include "platform/scene/cover_fitter.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace catcorp {

void CoverFitter::update(double /*dt*/) {
    apply();
}

void CoverFitter::apply() {
    const Node* parent = node().parent();
    if (parent == nullptr || picture_.x <= 0 || picture_.y <= 0)
        return;
    const Vec2 room = parent->rectSize();
    // Room 1080 x 2400 for a 1080 x 1920 picture gives max(1, 1.25), so 1350 x 2400.
    const float k = std::max(room.x / picture_.x, room.y / picture_.y);
    node().setAnchor({0.5f, 0.5f});
    node().setPivot({0.5f, 0.5f});
    node().setSize({picture_.x * k, picture_.y * k});
    node().setPosition(Vec2{0, 0});
}

}  // namespace catcorp
