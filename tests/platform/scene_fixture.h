#pragma once

#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace catcorp::test {

// An interface node with a raycast-target image, placed by centre and size in canvas units
// (parent anchored at its centre).
inline Node& uiBox(Node& parent, const char* name, Vec2 centre, Vec2 size) {
    Node& n = parent.createChild(name);
    n.setAnchor({0.5f, 0.5f});
    n.setPivot({0.5f, 0.5f});
    n.setSize(size);
    n.setPosition(centre);
    n.add<Image>();
    return n;
}

// Canvas point -> window pixel for the scene's current window.
inline Vec2 screenOf(const Scene& s, Vec2 canvasPoint) {
    return s.canvas().canvasToScreen(canvasPoint);
}

}  // namespace catcorp::test
