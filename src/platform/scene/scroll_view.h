#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace catcorp {

// A vertical scroll list. Its node's rectangle is the viewport (children are clipped to it);
// `content` is a child whose height (sizeDelta.y) is the list's length, anchored and pivoted
// at the viewport's top. Dragging moves the content; on release it keeps moving and slows down
// (inertia), stopping at either end. Position 0 = the start (top).
class ScrollView : public Component {
  public:
    ScrollView() = default;

    void setContent(Node* content);
    Node* content() const { return content_; }

    // How far the content is scrolled down from its start, canvas units (0..maxScroll()).
    float scrollOffset() const;
    float maxScroll() const;
    void setScrollOffset(float offset);
    // Jumps to an offset (clamped) with no remaining motion.
    void scrollTo(float offset);
    // Back to the start with no remaining motion.
    void scrollToStart() { scrollTo(0.0f); }
    // 0 at the start, 1 at the end (0 when the content fits).
    float normalizedPosition() const;

    // Fraction of the speed kept after one second (like a flick on a phone list).
    float decelerationRate = 0.135f;
    bool inertia = true;
    float velocity() const { return velocity_; }

    std::function<void(float offset)> onScroll;

    void update(double dt) override;
    bool animating() const override;
    bool wantsDrag() const override { return true; }
    void beginDrag(const PointerInfo& info) override;
    void drag(const PointerInfo& info) override;
    void endDrag(const PointerInfo& info) override;
    void pointerDown(const PointerInfo& info) override;

  protected:
    // Called whenever the content moved (drag, inertia, wheel, a jump), before onScroll: lists
    // built on this one follow their content from here.
    virtual void scrolled(float /*offset*/) {}

  private:
    float screenToCanvasScale() const;
    float viewportHeight() const;

    Node* content_ = nullptr;
    float velocity_ = 0.0f;  // canvas units per second, positive = scrolling down the list
    float dragVelocity_ = 0.0f;
    float pendingDrag_ = 0.0f;  // canvas units dragged since the last update
    bool dragging_ = false;
};

}  // namespace catcorp
