/*
 * Turns pointer events and program calls into control state, and carries that state to the
 * graphics and nodes that display it. Slider drags and toggle clicks go through the same setters
 * that code uses, so clamping and notification work alike for both. Those setters store the new
 * state and refresh the display before calling onValueChanged, so a callback reads settled state.
 * Graphics, fill, handle and checkmark nodes are held as raw pointers and must stay valid while
 * set.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/button.h"
#include "platform/scene/graphic.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"

namespace catcorp {

// ---------------------------------------------------------------- Button

Button::Button(Handler onClick) {
    handlers_.push_back(std::move(onClick));
}

// The returned index is the handler's position in handlers_. A handler given to the constructor
// already holds 0, so the first one added after it gets 1.
std::size_t Button::onClick(Handler handler) {
    handlers_.push_back(std::move(handler));
    return handlers_.size() - 1;
}

void Button::click() {
    // A handler may replace the handlers or destroy the button: run a copy and touch nothing
    // of this object afterwards.
    std::vector<Handler> run = handlers_;
    for (auto& h : run) {
        // Calling an empty std::function throws, so empty slots are skipped.
        if (h)
            h();
    }
}

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    // Drops a press in progress, so enabling the button again does not bring back the pressed
    // tint.
    if (!interactable)
        pressed_ = false;
    applyTint();
    markDirty();
}

void Button::setTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    applyTint();
}

Graphic* Button::target() const {
    return target_ ? target_ : node().get<Graphic>();
}

void Button::applyTint() {
    Graphic* g = target();
    if (!g)
        return;
    if (!interactable_) {
        g->setStateTint(disabledTint);
    } else {
        g->setStateTint(pressed_ ? pressedTint : normalTint);
    }
}

void Button::pointerDown(const PointerInfo&) {
    if (!interactable_)
        return;
    pressed_ = true;
    applyTint();
}

// Needs no interactable_ check: applyTint still picks the disabled tint for a disabled button.
void Button::pointerUp(const PointerInfo&) {
    pressed_ = false;
    applyTint();
}

void Button::pointerClick(const PointerInfo&) {
    if (interactable_ && enabled())
        click();
}

// ---------------------------------------------------------------- Slider

Slider::Slider(float minValue, float maxValue, float value)
    : min_(minValue), max_(std::max(minValue, maxValue)), value_(std::clamp(value, min_, max_)) {}

void Slider::setValue(float value, bool notify) {
    float v = std::clamp(value, min_, max_);
    if (whole_)
        v = std::round(v);
    if (v == value_)
        return;
    value_ = v;
    syncVisuals();
    markDirty();
    if (notify && onValueChanged)
        onValueChanged(value_);
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    setValue(value_, false);
    // setValue returns early when the value still fits, yet its relative position has moved: 5
    // sits at 0.5 in 0..10 but at 0.25 in 0..20.
    syncVisuals();
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::setNormalizedValue(float t, bool notify) {
    setValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_), notify);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    setValue(value_, false);
}

void Slider::setFill(Node* fill) {
    fill_ = fill;
    syncVisuals();
}

void Slider::setHandle(Node* handle) {
    handle_ = handle;
    syncVisuals();
}

void Slider::syncVisuals() {
    float t = normalizedValue();
    if (fill_)
        fill_->setAnchors({0.0f, fill_->layout().anchorMin.y}, {t, fill_->layout().anchorMax.y});
    if (handle_) {
        handle_->setAnchors({t, handle_->layout().anchorMin.y}, {t, handle_->layout().anchorMax.y});
    }
}

void Slider::setFromScreen(Vec2 screen) {
    Scene* scene = node().scene();
    if (!scene || !interactable_)
        return;
    Affine2 m = node().worldTransform();
    if (!m.invertible())
        return;
    Vec2 local = m.inverse().apply(scene->canvas().screenToCanvas(screen));
    Rect r = node().localRect();
    if (r.w <= 0.0f)
        return;
    // With a local rect at x -100 and width 200, a touch at local x 50 gives 0.75. In a range of
    // 0..10 that is 7.5, or 8 with whole numbers.
    setNormalizedValue((local.x - r.x) / r.w);
}

void Slider::pointerDown(const PointerInfo& info) {
    setFromScreen(info.position);
}

void Slider::drag(const PointerInfo& info) {
    setFromScreen(info.position);
}

// ---------------------------------------------------------------- Toggle

void Toggle::setOn(bool on, bool notify) {
    // Comes before the early return, so the checkmark is brought in line even when the state does
    // not change.
    if (checkmark_)
        checkmark_->setActive(on);
    if (isOn_ == on)
        return;
    isOn_ = on;
    markDirty();
    if (notify && onValueChanged)
        onValueChanged(isOn_);
}

void Toggle::setCheckmark(Node* checkmark) {
    checkmark_ = checkmark;
    if (checkmark_)
        checkmark_->setActive(isOn_);
}

void Toggle::pointerClick(const PointerInfo&) {
    if (interactable_ && enabled())
        setOn(!isOn_);
}

}  // namespace catcorp
