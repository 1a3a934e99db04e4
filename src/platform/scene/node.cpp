/*
 * Maintains the node tree and works out where each node lies. Parents own their children; parent_
 * and scene_ are plain back pointers that addChild and detach keep in step with that ownership.
 * Setters that alter the picture report real changes to the scene through markDirty, which does
 * nothing outside a scene. Placement is computed on demand, from localRect through layoutOffset to
 * worldTransform, with nothing cached. Within a scene, destruction is deferred: the node stays in
 * the tree, flagged, and searches by name or tag pass over it.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace catcorp {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    markDirty();
}

void Component::markDirty() const {
    // A component not yet attached has no node, so its setters just store their values.
    if (node_)
        node_->markDirty();
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

void Node::markDirty() const {
    if (scene_)
        scene_->markDirty();
}

void Node::setName(std::string name) {
    name_ = std::move(name);
}

void Node::setTag(std::string tag) {
    tag_ = std::move(tag);
}

std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    std::string out;
    // The chain was gathered from this node upwards, so it is read backwards to put the root
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty())
            out += '/';
        out += (*it)->name_;
    }
    return out;
}

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

namespace {
void makeUI(Node& n) {
    n.setUI(true);
    for (const auto& c : n.children())
        makeUI(*c);
}
}  // namespace

Node& Node::addChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref.parent_ = this;
    // A world subtree becomes interface as a whole when it joins an interface parent. Nothing
    // converts back: an interface node moved under a world parent keeps its flag.
    if (isUI_ && !ref.isUI_)
        makeUI(ref);
    ref.setSceneRecursive(scene_);
    children_.push_back(std::move(child));
    markDirty();
    return ref;
}

Node& Node::createChild(std::string name) {
    auto n = std::make_unique<Node>(std::move(name));
    n->isUI_ = isUI_;
    return addChild(std::move(n));
}

std::unique_ptr<Node> Node::detach() {
    if (!parent_)
        return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<Node>& c) { return c.get() == this; });
    if (it == siblings.end())
        return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // This has to come before the scene pointer is cleared below, or the scene would never hear of
    // the removal.
    markDirty();
    parent_ = nullptr;
    setSceneRecursive(nullptr);
    return self;
}

void Node::setParent(Node& parent) {
    if (parent_ == &parent)
        return;
    // Walks from the new parent to the root; meeting this node there means the new parent lies
    // inside its own subtree.
    for (const Node* n = &parent; n; n = n->parent_) {
        if (n == this)
            return;  // would own itself
    }
    // A node without a parent yields null here and stays where it is, since its owner is not in
    // the tree.
    std::unique_ptr<Node> self = detach();
    if (self)
        parent.addChild(std::move(self));
}

void Node::destroy() {
    if (destroyPending_)
        return;
    if (scene_) {
        // The flag makes a second destroy return early, so the node is scheduled once.
        destroyPending_ = true;
        scene_->scheduleDestroy(*this);
        return;
    }
    if (parent_)
        detach();  // the returned owner deletes it here
}

int Node::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    int current = siblingIndex();
    // Out-of-range indices go to the nearest end. The list holds at least this node, so the upper
    // bound is not negative.
    int target = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (current == target)
        return;
    auto owned = std::move(s[static_cast<std::size_t>(current)]);
    s.erase(s.begin() + current);
    // The target is the final index, counted after the removal: moving A to 2 in A B C D leaves B
    // C D, then gives B C A D.
    s.insert(s.begin() + target, std::move(owned));
    markDirty();
}

void Node::setAsLastSibling() {
    if (parent_)
        setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Panel//Title" finds the same node as "Panel/Title".
        if (part.empty())
            continue;
        // The first live child with the name is taken and there is no backtracking: if a later
        // part is missing under it, a sibling of the same name is not tried.
        const Node* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    // An empty path, or one of slashes alone, gives null rather than this node.
    return at == this ? nullptr : const_cast<Node*>(at);
}

Node* Node::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyPending_)
            continue;
        if (c->name_ == name)
            return c.get();
        // Depth first: a match deep inside an earlier child wins over a direct child that comes
        // later.
        if (Node* found = c->findDescendant(name))
            return found;
    }
    return nullptr;
}

void Node::findAllWithTag(std::string_view tag, std::vector<Node*>& out) const {
    for (const auto& c : children_) {
        if (c->destroyPending_)
            continue;
        if (c->tag_ == tag)
            out.push_back(c.get());
        c->findAllWithTag(tag, out);
    }
}

void Node::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    markDirty();
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_ || n->destroyPending_)
            return false;
    }
    return true;
}

void Node::setPosition(Vec3 position) {
    if (position_ == position)
        return;
    position_ = position;
    markDirty();
}

void Node::setPosition(Vec2 position) {
    // Keeps the current z, so moving a node in the plane does not change its depth.
    setPosition(Vec3{position.x, position.y, position_.z});
}

void Node::setScale(Vec2 scale) {
    if (scale_ == scale)
        return;
    scale_ = scale;
    markDirty();
}

void Node::setRotation(float degrees) {
    if (rotation_ == degrees)
        return;
    rotation_ = degrees;
    markDirty();
}

void Node::setTint(Color tint) {
    if (tint_ == tint)
        return;
    tint_ = tint;
    markDirty();
}

void Node::setAlpha(float alpha) {
    Color c = tint_;
    c.a = alpha;
    setTint(c);
}

Color Node::worldTint() const {
    Color c = tint_;
    // Multiplies node tints up to the root; a graphic's own colour is not part of the result.
    for (const Node* n = parent_; n; n = n->parent_)
        c = c * n->tint_;
    return c;
}

void Node::setOrder(int order) {
    if (order_ == order)
        return;
    order_ = order;
    markDirty();
}

void Node::setUI(bool ui) {
    if (isUI_ == ui)
        return;
    isUI_ = ui;
    markDirty();
}

void Node::setLayout(const RectLayout& layout) {
    if (layout_ == layout)
        return;
    layout_ = layout;
    markDirty();
}

void Node::setAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    RectLayout l = layout_;
    l.anchorMin = anchorMin;
    l.anchorMax = anchorMax;
    setLayout(l);
}

void Node::setPivot(Vec2 pivot) {
    RectLayout l = layout_;
    l.pivot = pivot;
    setLayout(l);
}

void Node::setSize(Vec2 sizeDelta) {
    RectLayout l = layout_;
    l.sizeDelta = sizeDelta;
    setLayout(l);
}

void Node::stretchToParent() {
    RectLayout l = layout_;
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 1};
    l.sizeDelta = {0, 0};
    setLayout(l);
    setPosition(Vec2{0, 0});
}

Rect Node::localRect() const {
    if (!isUI_)
        return {};
    Vec2 parentSize;
    if (parent_ && parent_->isUI_)
        parentSize = parent_->localRect().size();
    // The anchors claim a share of the parent and sizeDelta is added to it. In a parent 1000 wide,
    // anchors 0 to 1 with -40 give 960; both anchors at 0.5 with 300 give 300.
    Vec2 size = mul(parentSize, layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
    // The pivot is the local origin, so a width of 300 with pivot 0.5 runs from -150 to 150.
    Vec2 lo = -mul(layout_.pivot, size);
    return Rect{lo.x, lo.y, size.x, size.y};
}

Vec2 Node::layoutOffset() const {
    Vec2 p = position_.xy();
    if (!isUI_ || !parent_ || !parent_->isUI_)
        return p;
    Rect pr = parent_->localRect();
    // The pivot also picks the point between the anchors: 0.2 to 0.6 with pivot 0.5 gives 0.4. In
    // a parent running from -500 to 500 that is -100, before the position is added.
    Vec2 anchor = layout_.anchorMin + mul(layout_.anchorMax - layout_.anchorMin, layout_.pivot);
    return pr.min() + mul(pr.size(), anchor) + p;
}

Affine2 Node::localTransform() const {
    return Affine2::trs(layoutOffset(), rotation_, scale_);
}

Affine2 Node::worldTransform() const {
    Affine2 m = localTransform();
    // Each ancestor is multiplied on the left, so a point goes through this node's transform first
    // and the root's last.
    for (const Node* n = parent_; n; n = n->parent_)
        m = n->localTransform() * m;
    return m;
}

void Node::attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    components_.push_back(std::move(component));
    markDirty();
}

// Each node holds its own scene pointer, so the whole subtree must be walked; a skipped descendant
// would go on reporting changes to the former scene.
void Node::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->setSceneRecursive(scene);
}

}  // namespace catcorp
