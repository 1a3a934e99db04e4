#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace catcorp {

class Scene;

// Anchored rectangle layout of an interface node, in canvas reference units (y up), relative
// to the parent's rectangle:
//   size        = parent size * (anchorMax - anchorMin) + sizeDelta
//   pivot point = parent min + parent size * lerp(anchorMin, anchorMax, pivot) + position.xy
// With anchorMin == anchorMax (the usual case) sizeDelta is simply the size; with anchors
// (0,0)-(1,1) and sizeDelta 0 the node fills its parent (dim backgrounds, full-screen panels).
// The node's own rectangle spans -pivot*size .. (1-pivot)*size around its origin.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    bool operator==(const RectLayout&) const = default;
};

// A node of the scene tree. Parents own their children. A node has a local transform
// (position, scale, rotation in degrees counter-clockwise), a colour tint that multiplies into
// its own graphics and all of its descendants, an active flag, and a draw order: siblings draw
// in child order, re-sorted (stably) by their explicit `order`; later draws on top.
// Nodes under the canvas carry a RectLayout (see above); world nodes use position directly.
class Node {
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    // "Canvas/TermsDialog/OkButton"
    std::string path() const;

    // --- tree
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const;
    // Adds a child at the end (drawn on top of its siblings). Returns it.
    Node& addChild(std::unique_ptr<Node> child);
    // Creates a child; an interface node's child is an interface node too.
    Node& createChild(std::string name);
    // Removes this node from its parent and hands ownership to the caller.
    std::unique_ptr<Node> detach();
    // Moves this node (which must have a parent) under another parent, keeping its local
    // transform. Ignored when the new parent is this node or one of its descendants.
    void setParent(Node& parent);
    // Destroys the node at the end of the current frame (safe from its own click handler).
    // Without a scene it is destroyed at once.
    void destroy();
    bool destroyPending() const { return destroyPending_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

    // Direct child by name, or a path of names below this node ("Dialog/OkButton").
    Node* find(std::string_view path) const;
    // First descendant (depth first, this node excluded) with that name.
    Node* findDescendant(std::string_view name) const;
    void findAllWithTag(std::string_view tag, std::vector<Node*>& out) const;

    // --- state
    bool active() const { return active_; }
    void setActive(bool active);
    // Active and every ancestor active.
    bool activeInHierarchy() const;

    // --- transform
    const Vec3& position() const { return position_; }
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);  // keeps z
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float uniform) { setScale(Vec2{uniform, uniform}); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    const Color& tint() const { return tint_; }
    void setTint(Color tint);
    float alpha() const { return tint_.a; }
    void setAlpha(float alpha);
    // Product of the tints of this node and its ancestors.
    Color worldTint() const;

    int order() const { return order_; }
    void setOrder(int order);

    // --- interface layout
    bool isUI() const { return isUI_; }
    // Turns this into an interface node (canvas roots and their children are by default).
    void setUI(bool ui);
    const RectLayout& layout() const { return layout_; }
    void setLayout(const RectLayout& layout);
    void setAnchors(Vec2 anchorMin, Vec2 anchorMax);
    void setAnchor(Vec2 anchor) { setAnchors(anchor, anchor); }
    void setPivot(Vec2 pivot);
    void setSize(Vec2 sizeDelta);
    // Anchors to all four edges of the parent with no margin.
    void stretchToParent();
    // The node's rectangle in its own local space (interface nodes); empty for world nodes.
    Rect localRect() const;
    Vec2 rectSize() const { return localRect().size(); }

    // Local-to-parent and local-to-scene-root transforms (canvas units under the canvas,
    // world units under the world root).
    Affine2 localTransform() const;
    Affine2 worldTransform() const;
    Vec2 localToWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 worldToLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return localToWorld({0, 0}); }

    // --- components
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    T* getInParents() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->get<T>())
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- scene membership
    Scene* scene() const { return scene_; }
    // Tells the owning scene that something visible changed.
    void markDirty() const;
    // Expires when the node is destroyed: tweens and timers that hold a node check it first.
    std::weak_ptr<const int> lifeToken() const { return life_; }

  private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    Vec2 layoutOffset() const;  // where the pivot sits in the parent's space

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    Vec2 scale_{1.0f, 1.0f};
    float rotation_ = 0.0f;
    Color tint_;
    int order_ = 0;
    bool active_ = true;
    bool isUI_ = false;
    bool destroyPending_ = false;
    RectLayout layout_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace catcorp
