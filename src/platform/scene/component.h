#pragma once

#include "platform/geometry.h"

namespace catcorp {

class Node;

// What the interface dispatch tells a component about a pointer. Positions are window pixels.
struct PointerInfo {
    Vec2 position;       // now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the previous event of this press
    int finger = 0;
};

// A behaviour or graphic attached to a node. The node owns it. Components that react to the
// pointer say so through wantsPress()/wantsDrag(); the dispatch then finds, from the top-most
// raycast target upwards, the first component that wants the press and the first that wants a
// drag (a button inside a scroll list: press goes to the button, a drag to the list).
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Called once a frame while the node is active in the hierarchy.
    virtual void update(double /*dt*/) {}
    // True while the component moves by itself (inertia, a running count): the window keeps
    // redrawing while any component or tween is animating.
    virtual bool animating() const { return false; }

    virtual bool wantsPress() const { return false; }
    virtual bool wantsDrag() const { return false; }
    // Down and up go to both the press component and the drag component of a press (a list
    // stops coasting when a finger lands on one of its buttons).
    virtual void pointerDown(const PointerInfo&) {}
    virtual void pointerUp(const PointerInfo&) {}
    // Press and release on the same component without a drag in between.
    virtual void pointerClick(const PointerInfo&) {}
    // The press moved past the drag threshold and this component got the drag.
    virtual void beginDrag(const PointerInfo&) {}
    virtual void drag(const PointerInfo&) {}
    virtual void endDrag(const PointerInfo&) {}

  protected:
    // Tells the scene something visible changed.
    void markDirty() const;

  private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

}  // namespace catcorp
