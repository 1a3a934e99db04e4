#pragma once

#include "platform/geometry.h"

namespace catcorp {

class Scene;

// The orthographic camera of the world. The visible height is 2 * orthographicSize world units
// across the viewport (the letterboxed 9:16 area of the window), centred on the camera's x/y.
// z is kept for the game's bookkeeping (-10 by convention) and does not affect the picture.
// Screen points are window pixels, origin top-left, y downwards; world y grows upwards.
class Camera {
  public:
    const Vec3& position() const { return position_; }
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);  // keeps z
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size);  // clamped to >= 0.01

    // The window area the world is drawn into (set by the engine from the display).
    const Rect& viewport() const { return viewport_; }
    void setViewport(Rect viewport);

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
};

}  // namespace catcorp
