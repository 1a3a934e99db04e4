#include "shell/camera_drag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_manager.h"
#include "platform/engine.h"

namespace catcorp {
namespace {

// The camera keeps its z, as the game's bookkeeping expects.
constexpr float kCameraZ = -10.0f;
// A phone's fling coasts three times as many steps as a mouse's of the same speed.
constexpr float kTouchCoastStretch = 3.0f;

// An S-curve from 0 to 1, flat at both ends and steep around p; s sets the steepness
// (s = 0.5 gives a cubic on either side). The coast slows by 1 - S: gently at first, then
// quickly, then settling.
float Sigmoid(float x, float p, float s) {
    const float k = 2.0f / (1.0f - s) - 1.0f;
    if (x <= p) {
        return std::pow(x, k) / std::pow(p, k - 1.0f);
    }
    return 1.0f - std::pow(1.0f - x, k) / std::pow(1.0f - p, k - 1.0f);
}

}  // namespace

CameraDrag::CameraDrag(Engine& engine, GameManager& gm) : engine_(engine), gm_(gm) {
    // The finger is read every frame, so that no press or release is missed between two
    // fixed steps; the coast runs on the fixed steps, so that it covers the same ground
    // whatever the frame rate.
    update_ = engine_.loop().onUpdate([this](double) { followFinger(); });
    fixedStep_ = engine_.loop().onFixedUpdate([this](double step) { coast(step); });
}

CameraDrag::~CameraDrag() {
    engine_.loop().cancel(update_);
    engine_.loop().cancel(fixedStep_);
}

void CameraDrag::followFinger() {
    const std::vector<Touch>& touches = engine_.input().touches();
    if (touches.empty()) {
        finger_ = Finger::Up;
        return;
    }
    if (!gm_.cameraVerticalScroll) {
        stop();
        return;
    }
    if (touches.size() > 1) {
        // Two fingers pinch; they never scroll, and the first finger's drag ends uncoasted.
        finger_ = Finger::Ignored;
        return;
    }
    const Touch& touch = touches.front();
    if (finger_ == Finger::Up) {
        const bool overInterface = engine_.scene().isPointerOverUI(touch.startPosition);
        if (touch.phase != TouchPhase::Began || overInterface) {
            finger_ = Finger::Ignored;
            return;
        }
        touchBegan(touch.position);
        finger_ = Finger::Drag;
        following_ = false;
        return;
    }
    if (finger_ != Finger::Drag) {
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Moved:
            if (!following_) {
                // A finger that trembles within the tap's reach leaves the camera still, so a
                // tap on a desk never shifts the floors; once past it, the way so far counts.
                const Vec2 way = touch.position - touch.startPosition;
                following_ = way.length() > engine_.scene().dragThresholdPixels();
                if (following_) {
                    touchMoved(way.y, touch.source);
                }
            } else {
                touchMoved(touch.delta.y, touch.source);
            }
            break;
        case TouchPhase::Ended:
            touchEnded(touch.position, touch.source);
            finger_ = Finger::Ignored;
            break;
        case TouchPhase::Cancelled:
            // The window lost the pointer: the camera stays where the finger left it.
            finger_ = Finger::Ignored;
            break;
        case TouchPhase::Began:
        case TouchPhase::Stationary:
            break;
    }
}

void CameraDrag::coast(double step) {
    if (!gm_.cameraVerticalScroll) {
        stop();
        return;
    }
    if (isTouchEnded && speedSum < 1.0f) {
        moveBy(speed * (1.0f - Sigmoid(speedSum, 0.5f, 0.5f)) * static_cast<float>(step));
        speedSum += speedRate;
        gm_.isScroll = true;
    } else {
        gm_.isScroll = false;
    }
}

void CameraDrag::touchBegan(Vec2 screen) {
    startPos = screen;
    startTime = engine_.loop().time();
    // A finger on a coasting camera catches it.
    isTouchEnded = false;
}

void CameraDrag::touchMoved(float screenDy, PointerSource source) {
    const float screenHeight = engine_.camera().viewport().h;
    if (screenHeight <= 0.0f) {
        return;
    }
    // Upwards is positive here, as the camera's world counts it; the screen counts downwards.
    const float up = -screenDy;
    float delta = 0.0f;
    if (source == PointerSource::Touch) {
        delta = touchPanSpeed * (up / screenHeight);
    } else {
        const float unitsPerPixel = Canvas::kReferenceHeight / screenHeight;
        delta = mousePanSpeed * (up * unitsPerPixel / kMouseAxisUnits);
    }
    moveBy(delta);
    isTouchEnded = false;
}

void CameraDrag::touchEnded(Vec2 screen, PointerSource source) {
    const Camera& camera = engine_.camera();
    const float startY = camera.screenToWorld(startPos).y;
    const float endY = camera.screenToWorld(screen).y;
    const double elapsed = engine_.loop().time() - startTime;
    // A release with no time or no way behind it (a tap) does not coast; it never carries on
    // with the speed of an earlier fling.
    speed = 0.0f;
    speedRate = 1.0f;
    if (following_ && elapsed > 0.0) {
        speed = static_cast<float>((startY - endY) / elapsed);
    }
    if (speed != 0.0f) {
        const float stretch = source == PointerSource::Touch ? kTouchCoastStretch : 1.0f;
        speedRate = 1.0f / std::abs(speed) / stretch;
    }
    isTouchEnded = true;
    speedSum = 0.0f;
}

void CameraDrag::stop() {
    if (finger_ == Finger::Drag) {
        finger_ = Finger::Ignored;
    }
    isTouchEnded = false;
    gm_.isScroll = false;
}

void CameraDrag::moveBy(float dy) {
    if (dy == 0.0f) {
        // A still finger or a coast at speed 0 leaves the camera exactly where it is.
        return;
    }
    Camera& camera = engine_.camera();
    const Vec3 at = camera.position();
    const float y = std::clamp(at.y + dy, minCameraPosition, maxCameraPosition);
    camera.setPosition(Vec3{at.x, y, kCameraZ});
}

}  // namespace catcorp
