#pragma once

#include "platform/scene/component.h"

namespace catcorp {

// 2D colliders for world objects (desks, posters, buildings, the finish-now sign). A ray at a
// screen point hits them through raycast(); the node's tag says what was hit.
class Collider2D : public Component {
  public:
    // True when the world point lies inside the collider (its node's transform applied).
    virtual bool containsWorldPoint(Vec2 world) const = 0;
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }

  protected:
    Collider2D() = default;
    Vec2 offset_;
};

class BoxCollider2D final : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {}) : size_(size) {
        offset_ = offset;
    }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    bool containsWorldPoint(Vec2 world) const override;

  private:
    Vec2 size_;
};

class CircleCollider2D final : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}) : radius_(radius) {
        offset_ = offset;
    }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    bool containsWorldPoint(Vec2 world) const override;

  private:
    float radius_;
};

}  // namespace catcorp
