/*
 * Scrolls a content node inside a viewport by moving its y position, which is itself the stored
 * offset. Drags, coasting and jumps go through setScrollOffset, which clamps the value and reports
 * real moves to the scrolled hook and then to onScroll. While a drag lasts, update turns the
 * collected distance into a smoothed speed; endDrag hands that speed over, and later updates coast
 * on it until it fades or an end is reached.
 */
#include "platform/scene/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace catcorp {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units per second
}

void ScrollView::setContent(Node* content) {
    content_ = content;
    velocity_ = 0.0f;
    if (content_) {
        // The list hangs from the top of the viewport.
        RectLayout l = content_->layout();
        l.anchorMin = {0.0f, 1.0f};
        l.anchorMax = {1.0f, 1.0f};
        l.pivot = {0.5f, 1.0f};
        l.sizeDelta.x = 0.0f;
        content_->setLayout(l);
        // Brings the new content's own position into its valid range and sets its x to 0.
        setScrollOffset(scrollOffset());
    }
}

float ScrollView::viewportHeight() const {
    return node().localRect().h;
}

float ScrollView::scrollOffset() const {
    return content_ ? content_->position().y : 0.0f;
}

float ScrollView::maxScroll() const {
    if (!content_)
        return 0.0f;
    // Content 900 high in a viewport of 600 gives 300. The floor of 0 for shorter content also
    // keeps the clamp's upper bound from falling below its lower one.
    return std::max(0.0f, content_->localRect().h - viewportHeight());
}

void ScrollView::setScrollOffset(float offset) {
    if (!content_)
        return;
    float clamped = std::clamp(offset, 0.0f, maxScroll());
    // x is compared too, so content shifted sideways is put back even when the offset stays the
    // same.
    if (clamped == content_->position().y && content_->position().x == 0.0f)
        return;
    content_->setPosition(Vec2{0.0f, clamped});
    scrolled(clamped);
    if (onScroll)
        onScroll(clamped);
}

void ScrollView::scrollTo(float offset) {
    velocity_ = 0.0f;
    dragVelocity_ = 0.0f;
    pendingDrag_ = 0.0f;
    setScrollOffset(offset);
}

float ScrollView::normalizedPosition() const {
    float m = maxScroll();
    return m > 0.0f ? scrollOffset() / m : 0.0f;
}

float ScrollView::screenToCanvasScale() const {
    Scene* scene = node().scene();
    float s = scene ? scene->canvas().scale() : 1.0f;
    // The list may itself be scaled (a dialog mid-pop): count in the list's own units.
    float own = node().worldTransform().scaleFactors().y;
    // A canvas scale of 2 and an own scale of 0.5 make 1 pixel equal 1 unit. A zero scale is
    // replaced by 1 to avoid dividing by zero.
    float total = s * (own == 0.0f ? 1.0f : std::fabs(own));
    return total > 0.0f ? 1.0f / total : 1.0f;
}

void ScrollView::pointerDown(const PointerInfo&) {
    // A finger landing on a coasting list catches it.
    velocity_ = 0.0f;
}

void ScrollView::beginDrag(const PointerInfo&) {
    dragging_ = true;
    velocity_ = 0.0f;
    dragVelocity_ = 0.0f;
    pendingDrag_ = 0.0f;
}

void ScrollView::drag(const PointerInfo& info) {
    if (!dragging_)
        return;
    // Finger up (screen y decreasing) moves the list up: further into it.
    float units = -info.delta.y * screenToCanvasScale();
    float before = scrollOffset();
    setScrollOffset(before + units);
    // Adds the distance really moved after clamping, so pulling against an end builds up no speed.
    // Several drag events may add up before one update.
    pendingDrag_ += scrollOffset() - before;
}

void ScrollView::endDrag(const PointerInfo&) {
    dragging_ = false;
    velocity_ = inertia ? dragVelocity_ : 0.0f;
    pendingDrag_ = 0.0f;
}

void ScrollView::update(double dt) {
    if (dt <= 0.0)
        return;
    auto fdt = static_cast<float>(dt);
    if (dragging_) {
        float instant = pendingDrag_ / fdt;
        // At dt 0.02 the weight is 0.2: 12 units dragged mean 600 per second, and a speed of 0
        // rises to 120. From 0.1 s upwards the new sample replaces the old speed entirely.
        float k = std::min(1.0f, fdt * 10.0f);
        dragVelocity_ += (instant - dragVelocity_) * k;
        pendingDrag_ = 0.0f;
        return;
    }
    if (velocity_ == 0.0f)
        return;
    float before = scrollOffset();
    setScrollOffset(before + velocity_ * fdt);
    // The power of dt makes the slowdown independent of frame length: two half-second steps leave
    // the same speed as a single one-second step.
    velocity_ *= std::pow(decelerationRate, fdt);
    float after = scrollOffset();
    // The direction is part of the test, so a list resting at one end can still coast away from
    // it.
    bool hitEnd = (velocity_ > 0.0f && after >= maxScroll()) || (velocity_ < 0.0f && after <= 0.0f);
    if (hitEnd || std::fabs(velocity_) < kStopSpeed)
        velocity_ = 0.0f;
}

bool ScrollView::animating() const {
    return velocity_ != 0.0f;
}

}  // namespace catcorp
