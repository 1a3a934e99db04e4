#pragma once

#include <string>

#include "platform/scene/graphic.h"

namespace catcorp {

// A picture in the world (or on the canvas) by resource name, e.g. "Common/btn-screen01",
// drawn centred on the node at `size` local units (world units in the world). The renderer
// rasterises the SVG at the size it ends up on screen. Sprites are not hit by the pointer;
// world objects are hit through their colliders.
class Sprite : public Graphic {
  public:
    Sprite() : Graphic(false) {}
    explicit Sprite(std::string resource, Vec2 size = {1.0f, 1.0f});

    const std::string& resource() const { return resource_; }
    void setResource(std::string resource);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // Offset of the picture's centre from the node origin, local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip);

  private:
    std::string resource_;
    Vec2 size_{1.0f, 1.0f};
    Vec2 offset_;
    bool flipX_ = false;
};

}  // namespace catcorp
