#pragma once

#include "platform/geometry.h"

namespace catcorp {

class Scene;

// The orthographic camera of the world. 2 * orthographicSize world units span the height of
// the reference 9:16 area of the window, centred on the camera's x/y; a window of another
// shape shows more of the world around it (a 20:9 phone more above and below, a 4:3 tablet more
// at the sides), never less.
// z is kept for the game's bookkeeping (-10 by convention) and does not affect the picture.
// Screen points are window pixels, origin top-left, y downwards; world y grows upwards.
class Camera {
  public:
    const Vec3& position() const { return position_; }
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);  // keeps z
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size);  // clamped to >= 0.01

    // The window area the world is drawn into (set by the engine from the display), and the
    // height in pixels that 2 * orthographicSize spans (<= 0: the viewport's height).
    const Rect& viewport() const { return viewport_; }
    void setViewport(Rect viewport, float referenceHeight = 0.0f);

    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // The world rectangle in view.
    Rect visibleWorldRect() const;

  private:
    friend class Scene;
    void markDirty() const;

    Scene* scene_ = nullptr;
    Vec3 position_{0.0f, 0.0f, -10.0f};
    float size_ = 5.0f;
    Rect viewport_{0, 0, 1080, 1920};
    float referenceHeight_ = 1920.0f;
};

}  // namespace catcorp
