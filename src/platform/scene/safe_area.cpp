#include "platform/scene/safe_area.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace catcorp {

void SafeAreaFitter::update(double /*dt*/) {
    Scene* scene = node().scene();
    if (!scene)
        return;
    const Canvas& canvas = scene->canvas();
    node().setAnchors(canvas.safeAnchorMin(), canvas.safeAnchorMax());
    node().setSize({0, 0});
    node().setPosition(Vec2{0, 0});
}

}  // namespace catcorp
