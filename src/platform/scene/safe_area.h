#pragma once

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace catcorp {

// Keeps its node's rectangle on the canvas's safe area (away from notches and rounded
// corners). Put it on a full-screen frame whose parent is the canvas root.
class SafeAreaFitter : public Component {
  public:
    void update(double dt) override;
};

// Keeps a node placed by an anchor point of the reference 1080 x 1920 layout at the same
// distance from the edges of the safe area, whatever the window's shape: an anchor below the
// middle follows the bottom edge, one above it the top edge, the middle stays in the middle of
// the safe area (and likewise across). A button 144 units above the bottom of a 9:16 screen is
// 144 units above the bottom of the safe area on a 20:9 phone too. With `stretchAcross` the
// node spans the safe area's width (a bar along the top). Only the anchors are set, so the
// node's position stays free for the game's own moves. The node's parent must cover the
// whole canvas. With Follow::Middle the node keeps its distance from the middle of the safe
// area instead (what sits around a dialog or a logo stays where it was beside them).
class SafeAreaAnchor : public Component {
  public:
    enum class Follow { NearestEdge, Middle };
    explicit SafeAreaAnchor(Vec2 referenceAnchor, bool stretchAcross = false,
                            Follow follow = Follow::NearestEdge)
        : reference_(referenceAnchor), stretch_(stretchAcross), follow_(follow) {}
    void update(double dt) override;
    // Sets the anchors now (update does it every frame).
    void apply();
    Vec2 referenceAnchor() const { return reference_; }

  private:
    Vec2 reference_;
    bool stretch_;
    Follow follow_;
};

}  // namespace catcorp
