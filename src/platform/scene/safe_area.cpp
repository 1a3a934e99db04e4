#include "platform/scene/safe_area.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace catcorp {
namespace {

// Where along one side of the canvas (0..1) a reference anchor goes: the same distance from
// the nearer edge of the safe span as from that edge of the reference length.
float follow(float reference, float referenceLength, float safeStart, float safeLength,
             float canvasLength, bool fromMiddle) {
    float at = 0;
    if (fromMiddle) {
        at = safeStart + safeLength * 0.5f + (reference - 0.5f) * referenceLength;
    } else if (reference < 0.5f) {
        at = safeStart + reference * referenceLength;
    } else if (reference > 0.5f) {
        at = safeStart + safeLength - (1.0f - reference) * referenceLength;
    } else {
        at = safeStart + safeLength * 0.5f;
    }
    return canvasLength > 0 ? at / canvasLength : reference;
}

}  // namespace

void SafeAreaFitter::update(double /*dt*/) {
    Scene* scene = node().scene();
    if (!scene)
        return;
    const Canvas& canvas = scene->canvas();
    node().setAnchors(canvas.safeAnchorMin(), canvas.safeAnchorMax());
    node().setSize({0, 0});
    node().setPosition(Vec2{0, 0});
}

void SafeAreaAnchor::update(double /*dt*/) {
    apply();
}

void SafeAreaAnchor::apply() {
    Scene* scene = node().scene();
    if (!scene)
        return;
    const Canvas& canvas = scene->canvas();
    const Rect& safe = canvas.safeArea();
    const Vec2 size = canvas.size();
    const bool middle = follow_ == Follow::Middle;
    const float y = follow(reference_.y, Canvas::kReferenceHeight, safe.y, safe.h, size.y, middle);
    if (stretch_) {
        node().setAnchors({safe.x / size.x, y}, {(safe.x + safe.w) / size.x, y});
        node().setSize({0, node().layout().sizeDelta.y});
        return;
    }
    const float x = follow(reference_.x, Canvas::kReferenceWidth, safe.x, safe.w, size.x, middle);
    node().setAnchor({x, y});
}

}  // namespace catcorp
