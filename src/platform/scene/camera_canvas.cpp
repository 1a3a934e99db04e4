/*
 * Converts between window pixels, whose y grows downwards, and two y-up spaces: world units for
 * the camera and reference units for the canvas. The camera setters store a value and mark the
 * scene dirty only when it changed. Canvas::setWindow() derives the viewport, scale, size and safe
 * area in that order, each step using earlier ones, and the point conversions and anchors read
 * those results.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/camera.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"

namespace catcorp {

// ---------------------------------------------------------------- Camera

void Camera::markDirty() const {
    if (scene_)
        scene_->markDirty();
}

void Camera::setPosition(Vec3 position) {
    if (position_ == position)
        return;
    position_ = position;
    markDirty();
}

void Camera::setPosition(Vec2 position) {
    setPosition(Vec3{position.x, position.y, position_.z});
}

void Camera::setOrthographicSize(float size) {
    // The lower bound keeps pixelsPerUnit() from dividing by zero.
    size = std::max(size, 0.01f);
    if (size_ == size)
        return;
    size_ = size;
    markDirty();
}

void Camera::setViewport(Rect viewport, float referenceHeight) {
    if (referenceHeight <= 0.0f)
        referenceHeight = viewport.h;
    if (viewport_ == viewport && referenceHeight_ == referenceHeight)
        return;
    viewport_ = viewport;
    referenceHeight_ = referenceHeight;
    markDirty();
}

float Camera::pixelsPerUnit() const {
    float h = referenceHeight_ > 0.0f ? referenceHeight_ : viewport_.h;
    // A size of 5 with a reference height of 1920 pixels gives 1920 / 10 = 192 pixels per unit.
    return h / (2.0f * size_);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    float ppu = pixelsPerUnit();
    Vec2 c = viewport_.center();
    // Subtracting y flips the axis: at 192 pixels per unit, with the camera at the origin and a
    // 1080 x 1920 viewport at (0, 0), world (1, 1) lands on (732, 768).
    return {c.x + (world.x - position_.x) * ppu, c.y - (world.y - position_.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    float ppu = pixelsPerUnit();
    Vec2 c = viewport_.center();
    return {position_.x + (screen.x - c.x) / ppu, position_.y - (screen.y - c.y) / ppu};
}

Rect Camera::visibleWorldRect() const {
    float ppu = pixelsPerUnit();
    if (ppu <= 0.0f)
        return {position_.x, position_.y, 0, 0};
    float halfW = viewport_.w * 0.5f / ppu;
    float halfH = viewport_.h * 0.5f / ppu;
    return {position_.x - halfW, position_.y - halfH, 2 * halfW, 2 * halfH};
}

// ---------------------------------------------------------------- Canvas

Rect Canvas::letterbox(Vec2 windowSize, float aspect) {
    if (windowSize.x <= 0 || windowSize.y <= 0 || aspect <= 0)
        return {};
    float w = windowSize.x;
    float h = windowSize.y;
    // A window too wide for the aspect loses width, otherwise height: 2000 x 1000 at 0.75 gives
    // 750 x 1000 starting at x 625.
    if (w / h > aspect) {
        w = std::round(h * aspect);
    } else {
        h = std::round(w / aspect);
    }
    return {std::floor((windowSize.x - w) * 0.5f), std::floor((windowSize.y - h) * 0.5f), w, h};
}

void Canvas::setWindow(Vec2 windowSize, Rect safeAreaPixels) {
    window_ = windowSize;
    float aspect = windowSize.y > 0 ? windowSize.x / windowSize.y : 0.0f;
    aspect = std::clamp(aspect, kTallestAspect, kWidestAspect);
    viewport_ = letterbox(windowSize, aspect);
    // A window without area would make scale_ zero and break the divisions by it, so the reference
    // size steps in.
    if (viewport_.empty()) {
        viewport_ = {0, 0, kReferenceWidth, kReferenceHeight};
    }
    // The reference size fits the window along one side; the canvas grows along the other.
    scale_ = std::min(viewport_.w / kReferenceWidth, viewport_.h / kReferenceHeight);
    size_ = {viewport_.w / scale_, viewport_.h / scale_};
    // A side within a hundredth of a unit of the reference is the reference, so a 9:16 window
    // keeps exactly 1080 x 1920.
    if (std::fabs(size_.x - kReferenceWidth) < 0.01f)
        size_.x = kReferenceWidth;
    if (std::fabs(size_.y - kReferenceHeight) < 0.01f)
        size_.y = kReferenceHeight;
    Rect safe = intersect(safeAreaPixels, viewport_);
    if (safe.empty())
        safe = viewport_;
    // The lower edge of the safe area becomes its y: in a 1080 x 2400 window at scale 1, a top
    // inset of 100 pixels gives y 0 and height 2300.
    float bottom = viewport_.y + viewport_.h;
    safeCanvas_ = {(safe.x - viewport_.x) / scale_, (bottom - (safe.y + safe.h)) / scale_,
                   safe.w / scale_, safe.h / scale_};
}

Rect Canvas::referenceRect() const {
    // On a 1080 x 2400 canvas the rectangle starts at y 240.
    return {(size_.x - kReferenceWidth) * 0.5f, (size_.y - kReferenceHeight) * 0.5f,
            kReferenceWidth, kReferenceHeight};
}

Vec2 Canvas::canvasToScreen(Vec2 canvas) const {
    return {viewport_.x + canvas.x * scale_, viewport_.y + viewport_.h - canvas.y * scale_};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    return {(screen.x - viewport_.x) / scale_, (viewport_.y + viewport_.h - screen.y) / scale_};
}

Vec2 Canvas::safeAnchorMin() const {
    return {safeCanvas_.x / size_.x, safeCanvas_.y / size_.y};
}

Vec2 Canvas::safeAnchorMax() const {
    return {(safeCanvas_.x + safeCanvas_.w) / size_.x, (safeCanvas_.y + safeCanvas_.h) / size_.y};
}

}  // namespace catcorp
