/*
 * Turns the scene tree into what the player sees and can touch: draw commands, hit tests,
 * visibility answers, input delivery and the per-frame update. Two trees hang below the scene,
 * world and canvas, each with its own mapping to window pixels. One shared traversal carries
 * transform, tint and scroll clipping down both, so drawing, hit testing and text lookup agree on
 * order and on what is hidden. Input events are matched to components by hit testing the canvas,
 * and the press record keeps their targets from one event to the next. Node destruction is queued
 * and carried out at the end of the frame update.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/localization.h"
#include "platform/scene/collider.h"
#include "platform/scene/graphic.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace catcorp {

// Lasts from a Began event to the matching Ended or Cancelled. The press and drag targets are
// found separately, so they may be one component, two components on different ancestors, or null.
// Each raw pointer is paired with the life token of the node that owns the component, because a
// handler may destroy that node between two events.
struct Scene::Press {
    Component* press = nullptr;
    std::weak_ptr<const int> pressLife;
    Component* drag = nullptr;
    std::weak_ptr<const int> dragLife;
    Node* pressNode = nullptr;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
    // Set once the finger strays past the drag threshold, even when nothing accepts the drag, so a
    // wandering press can't end as a click.
    bool clickCancelled = false;

    // Must be asked again after each callback, since the callback itself may have ended the node's
    // life.
    bool pressAlive() const { return press && !pressLife.expired(); }
    bool dragAlive() const { return drag && !dragLife.expired(); }
};

namespace {

// State carried down a traversal: the transform to window pixels, the colour so far and the
// clip of enclosing scroll views.
struct Walk {
    Affine2 toScreen;
    Color tint;
    // While this is false, clip holds no meaningful rectangle and must not be tested.
    bool clipped = false;
    Rect clip;
};

// Lets the common case, where each order is 0, skip building and sorting a list: a stable sort of
// equal keys would give back the child order anyway.
bool hasExplicitOrder(const Node& n) {
    for (const auto& c : n.children()) {
        if (c->order() != 0)
            return true;
    }
    return false;
}

// Children in draw order: sibling order, stably re-sorted by explicit order.
template <class F>
void forEachChildInOrder(const Node& n, F&& f) {
    if (!hasExplicitOrder(n)) {
        for (const auto& c : n.children())
            f(*c);
        return;
    }
    // Sorts pointers and leaves the children alone, so sibling indices stay as they were. Orders
    // 0, -1, 0 for A, B, C give B, A, C: B goes lowest, and A and C keep their relative order.
    std::vector<const Node*> sorted;
    sorted.reserve(n.childCount());
    for (const auto& c : n.children())
        sorted.push_back(c.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Node* a, const Node* b) { return a->order() < b->order(); });
    for (const Node* c : sorted)
        f(*c);
}

// Bounding box in window pixels of a local rectangle.
Rect screenBounds(const Affine2& m, const Rect& r) {
    // All four corners are needed: under rotation any of them can be the extreme one, and the y
    // flip turns the local bottom edge into the larger pixel y.
    Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                 m.apply({r.x + r.w, r.y + r.h})};
    Vec2 lo = p[0];
    Vec2 hi = p[0];
    for (const Vec2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

// Strict: rectangles that only touch share no pixel.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

using Visitor = std::function<void(const Node&, const Walk&)>;

// Visits a node before its children, and children in draw order, so a later visit means drawn on
// top. raycastUI, visibleTexts and buildDrawList rely on this. An inactive or dying node cuts off
// its whole subtree.
void walk(const Node& node, const Walk& parent, const Visitor& visit) {
    if (!node.active() || node.destroyPending())
        return;
    Walk w;
    w.toScreen = parent.toScreen * node.localTransform();
    w.tint = parent.tint * node.tint();
    w.clipped = parent.clipped;
    w.clip = parent.clip;
    visit(node, w);
    // Done after the visit, so a scroll view's own graphics are cut only by outer scroll views and
    // not by itself. Nested clips shrink by intersection. The clip is an upright pixel rectangle,
    // the bounding box of the view.
    if (const auto* sv = node.get<ScrollView>(); sv && sv->enabled() && node.isUI()) {
        Rect r = screenBounds(w.toScreen, node.localRect());
        w.clip = w.clipped ? intersect(w.clip, r) : r;
        w.clipped = true;
    }
    forEachChildInOrder(node, [&](const Node& c) { walk(c, w, visit); });
}

// Puts the camera position at the viewport centre and flips y, as pixels count downwards. With 100
// pixels per unit, camera (2, 1) and centre (540, 960), world point (3, 1) gives x = 300 + 540 -
// 200 = 640 and y = -100 + 960 + 100 = 960.
Affine2 worldToScreenAffine(const Camera& cam) {
    float ppu = cam.pixelsPerUnit();
    Vec2 c = cam.viewport().center();
    return {ppu, 0, 0, -ppu, c.x - cam.position().x * ppu, c.y + cam.position().y * ppu};
}

// Canvas (0, 0) is the bottom-left corner of the viewport. At scale 0.5 in a 540 x 960 viewport at
// the origin, canvas point (100, 200) lands on pixel (50, 860).
Affine2 canvasToScreenAffine(const Canvas& canvas) {
    float s = canvas.scale();
    const Rect& vp = canvas.viewport();
    return {s, 0, 0, -s, vp.x, vp.y + vp.h};
}

// Depth is a plain sum of z offsets up to the root; scale and rotation play no part in it.
float worldZ(const Node& n) {
    float z = 0;
    for (const Node* p = &n; p; p = p->parent())
        z += p->position().z;
    return z;
}

// Fills the geometric part of a command from a local rectangle and its screen transform.
void place(DrawCommand& cmd, const Affine2& m, const Rect& local, bool flipX) {
    // Splits the transform into an upright rectangle around the true centre, a rotation and a
    // mirror flag. The mirror has to be taken out before the angle is read, or a flipped node
    // would report a wrong rotation.
    Vec2 s = m.scaleFactors();
    bool mirrored = m.determinant() > 0;  // the screen transform flips y: a further flip mirrors
    Affine2 unmirrored = mirrored ? m * Affine2::scaling({-1, 1}) : m;
    Vec2 centre = m.apply(local.center());
    float w = local.w * std::fabs(s.x);
    float h = local.h * std::fabs(s.y);
    cmd.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    cmd.rotation = unmirrored.rotationDegreesOf();
    // Snaps rounding noise to exactly zero, because buildDrawList culls only commands whose
    // rotation compares equal to 0.
    if (std::fabs(cmd.rotation) < 1e-4f)
        cmd.rotation = 0.0f;
    // Two flips cancel out: a sprite with flipX under a mirrored parent is drawn the normal way
    // round.
    cmd.flipX = mirrored != flipX;
}

}  // namespace

// The canvas root has anchors and pivot at (0, 0), so its local origin is the bottom-left corner
// that canvasToScreenAffine expects, and its sizeDelta is simply its size.
Scene::Scene()
    : world_(std::make_unique<Node>("World")), canvasRoot_(std::make_unique<Node>("Canvas")) {
    canvasRoot_->setUI(true);
    RectLayout l;
    l.anchorMin = {0, 0};
    l.anchorMax = {0, 0};
    l.pivot = {0, 0};
    l.sizeDelta = {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    canvasRoot_->setLayout(l);
    world_->setSceneRecursive(this);
    canvasRoot_->setSceneRecursive(this);
    camera_.scene_ = this;
    setWindow({Canvas::kReferenceWidth, Canvas::kReferenceHeight});
}

Scene::~Scene() {
    // Nodes must not tell a half-destroyed scene about their changes.
    world_->setSceneRecursive(nullptr);
    canvasRoot_->setSceneRecursive(nullptr);
}

// The canvas must take the new window first, because the camera viewport and the root size are
// derived from its result. The camera receives the reference height in pixels: 1920 units at scale
// 0.5 make 960. The old viewport and safe area are saved beforehand so that they can be compared
// at the end.
void Scene::setWindow(Vec2 windowSize, Rect safeAreaPixels) {
    Rect oldViewport = canvas_.viewport();
    Rect oldSafe = canvas_.safeArea();
    canvas_.setWindow(windowSize, safeAreaPixels);
    camera_.setViewport(canvas_.viewport(), Canvas::kReferenceHeight * canvas_.scale());
    RectLayout layout = canvasRoot_->layout();
    layout.sizeDelta = canvas_.size();
    canvasRoot_->setLayout(layout);
    if (!(oldViewport == canvas_.viewport()) || !(oldSafe == canvas_.safeArea()))
        markDirty();
}

// Only the pointer is kept, and it is read again while drawing and checking for redraws, so the
// object must outlive its use here. Null is allowed.
void Scene::setLocalization(const Localization* localization) {
    localization_ = localization;
    markDirty();
}

// Empties both trees but keeps the two roots. Children are only queued for destruction, which is
// why the child lists can be walked here; they go away in the next flushDestroyed. The camera
// returns to its defaults except for the viewport, and a press in progress is dropped without
// telling its targets.
void Scene::clear() {
    for (Node* root : {world_.get(), canvasRoot_.get()}) {
        for (const auto& c : root->children())
            c->destroy();
    }
    Rect viewport = camera_.viewport();
    float referenceHeight = Canvas::kReferenceHeight * canvas_.scale();
    camera_ = Camera{};
    // The assignment above replaced the whole camera, including its link to this scene.
    camera_.scene_ = this;
    camera_.setViewport(viewport, referenceHeight);
    press_.reset();
    setFocus(nullptr);
    markDirty();
}

// Accepts paths with or without a root name. A path that starts with a root name is settled in
// that tree alone: if "Canvas/A" doesn't exist the answer is null and the world isn't searched.
// Other paths try the canvas first, then the world.
Node* Scene::find(std::string_view path) const {
    auto rooted = [&](std::string_view root, Node& node) -> std::optional<Node*> {
        if (path == root)
            return &node;
        // The length test comes first so that indexing the separator stays in range. The separator
        // test keeps "CanvasExtra/A" from being taken for a path below "Canvas".
        if (path.size() > root.size() && path.substr(0, root.size()) == root &&
            path[root.size()] == '/') {
            return node.find(path.substr(root.size() + 1));
        }
        return std::nullopt;
    };
    if (auto n = rooted("Canvas", *canvasRoot_))
        return *n;
    if (auto n = rooted("World", *world_))
        return *n;
    if (Node* n = canvasRoot_->find(path))
        return n;
    return world_->find(path);
}

// A canvas node wins over a world node of the same name. The roots themselves are not found this
// way.
Node* Scene::findByName(std::string_view name) const {
    if (Node* n = canvasRoot_->findDescendant(name))
        return n;
    return world_->findDescendant(name);
}

// Each hit overwrites the one before, and the walk follows draw order, so what remains is the
// topmost node. A node counts only through its first enabled graphic that is a raycast target. The
// result may be a child of the element that handles the input, so callers climb its parents.
Node* Scene::raycastUI(Vec2 screen) const {
    const Node* hit = nullptr;
    Walk root{canvasToScreenAffine(canvas_), Color::white(), false, {}};
    if (!canvas_.viewport().contains(screen))
        return nullptr;
    walk(*canvasRoot_, root, [&](const Node& n, const Walk& w) {
        if (!n.isUI())
            return;
        const Graphic* g = nullptr;
        for (const auto& c : n.components()) {
            auto* gr = dynamic_cast<const Graphic*>(c.get());
            if (gr && gr->enabled() && gr->raycastTarget()) {
                g = gr;
                break;
            }
        }
        if (!g)
            return;
        if (w.clipped && !w.clip.contains(screen))
            return;
        // A node collapsed to scale 0 has no inverse transform and can't be hit.
        if (!w.toScreen.invertible())
            return;
        Vec2 local = w.toScreen.inverse().apply(screen);
        Rect r = n.localRect();
        // Text is tested against its own box, which may differ from the node's rectangle.
        if (const auto* t = dynamic_cast<const Text*>(g))
            r = t->box();
        if (r.contains(local))
            hit = &n;
    });
    return const_cast<Node*>(hit);
}

bool Scene::isPointerOverUI(Vec2 screen) const {
    return raycastUI(screen) != nullptr;
}

// Picks the collider with the smallest summed z that is not behind the camera. On equal depth the
// later visited node wins because of the <=: depths 5, 0, 0 give the third node. The interface
// isn't consulted; that is what isPointerOverUI answers.
Node* Scene::raycast(Vec2 screen) const {
    Vec2 p = camera_.screenToWorld(screen);
    float camZ = camera_.position().z;
    const Node* best = nullptr;
    float bestZ = 0;
    Walk root{Affine2::identity(), Color::white(), false, {}};
    walk(*world_, root, [&](const Node& n, const Walk&) {
        for (const auto& c : n.components()) {
            auto* col = dynamic_cast<const Collider2D*>(c.get());
            if (!col || !col->enabled() || !col->containsWorldPoint(p))
                continue;
            float z = worldZ(n);
            if (z < camZ)
                continue;  // behind the camera
            if (!best || z <= bestZ) {
                best = &n;
                bestZ = z;
            }
            break;
        }
    });
    return const_cast<Node*>(best);
}

// Gives bounds without regard to activity, tint or clipping. For a world node the first component
// found in the order sprite, text, box, circle decides; with none of them the rectangle is empty.
// Offsets mark the centre: size 4 x 2 at offset (1, 0) spans x -1..3 and y -1..1.
Rect Scene::screenRectOf(const Node& node) const {
    Affine2 toScreen = node.isUI() ? canvasToScreenAffine(canvas_) : worldToScreenAffine(camera_);
    Affine2 m = toScreen * node.worldTransform();
    if (node.isUI())
        return screenBounds(m, node.localRect());
    if (const auto* s = node.get<Sprite>()) {
        Vec2 sz = s->size();
        return screenBounds(m,
                            Rect{s->offset().x - sz.x / 2, s->offset().y - sz.y / 2, sz.x, sz.y});
    }
    if (const auto* t = node.get<Text>())
        return screenBounds(m, t->box());
    if (const auto* b = node.get<BoxCollider2D>()) {
        Vec2 sz = b->size();
        return screenBounds(m,
                            Rect{b->offset().x - sz.x / 2, b->offset().y - sz.y / 2, sz.x, sz.y});
    }
    if (const auto* c = node.get<CircleCollider2D>()) {
        float r = c->radius();
        return screenBounds(m, Rect{c->offset().x - r, c->offset().y - r, 2 * r, 2 * r});
    }
    return {};
}

// Checks activity, opacity, viewport and enclosing scroll views, cheapest first. Being covered by
// another picture doesn't count here, unlike in visibleTexts.
bool Scene::isVisible(const Node& node) const {
    if (!node.activeInHierarchy())
        return false;
    if (node.worldTint().a <= 0.001f)
        return false;
    Rect r = screenRectOf(node);
    if (r.w <= 0.0f && r.h <= 0.0f) {
        // A container without a rectangle of its own: visible when active; collapsed (scale 0)
        // interface nodes are not.
        return !node.isUI() || node.worldTransform().invertible();
    }
    Rect vp = canvas_.viewport();
    if (!overlaps(r, vp))
        return false;
    for (const Node* p = node.parent(); p; p = p->parent()) {
        const auto* sv = p->get<ScrollView>();
        if (sv && sv->enabled() && p->isUI() && !overlaps(r, screenRectOf(*p)))
            return false;
    }
    return true;
}

std::vector<VisibleText> Scene::visibleTexts() const {
    // Texts and the opaque pictures that may hide them, in drawing order: a text is out of
    // sight when a picture drawn after it covers all of what the text shows.
    struct Cover {
        std::size_t order;
        Rect rect;
    };
    std::vector<VisibleText> texts;
    std::vector<std::size_t> textOrder;
    std::vector<Cover> covers;
    // One counter numbers covers and texts together, so comparing two numbers tells which was
    // drawn later. With picture 0, text 1 and picture 2, only picture 2 can hide the text.
    std::size_t order = 0;
    Rect vp = canvas_.viewport();
    auto collect = [&](const Node& n, const Walk& w) {
        auto shownPart = [&](const Rect& r) {
            Rect shown = intersect(r, vp);
            return w.clipped ? intersect(shown, w.clip) : shown;
        };
        if (n.isUI()) {
            for (const auto& c : n.components()) {
                const auto* im = dynamic_cast<const Image*>(c.get());
                // The margin below 1 absorbs rounding from multiplied tints; anything more
                // transparent lets the text show through.
                if (im != nullptr && im->enabled() && im->opaque() &&
                    (w.tint * im->color() * im->stateTint()).a >= 0.999f) {
                    covers.push_back({order++, shownPart(screenBounds(w.toScreen, n.localRect()))});
                }
            }
        }
        const auto* t = n.get<Text>();
        if (!t || !t->enabled())
            return;
        if ((w.tint * t->color()).a <= 0.001f)
            return;
        const std::string& s = t->resolved(localization_);
        if (s.empty())
            return;
        // Only the part inside the viewport and clip matters, so a text scrolled halfway out is
        // hidden once its remaining half is covered.
        Rect shown = shownPart(screenBounds(w.toScreen, t->box()));
        if (shown.empty())
            return;
        texts.push_back(VisibleText{&n, s, shown});
        textOrder.push_back(order++);
    };
    // The world goes first, so canvas pictures get higher numbers and can hide world texts.
    walk(*world_, Walk{worldToScreenAffine(camera_), Color::white(), false, {}}, collect);
    walk(*canvasRoot_, Walk{canvasToScreenAffine(canvas_), Color::white(), false, {}}, collect);

    std::vector<VisibleText> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Rect& r = texts[i].screenRect;
        // A single picture must contain the whole shown part; two that each cover half don't hide
        // the text.
        const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
            return c.order > textOrder[i] && c.rect.x <= r.x && c.rect.y <= r.y &&
                   c.rect.x + c.rect.w >= r.x + r.w && c.rect.y + c.rect.h >= r.y + r.h;
        });
        if (!hidden)
            out.push_back(std::move(texts[i]));
    }
    return out;
}

// Searches from the end, so of several equal texts the one drawn last is returned. The match is
// exact and uses the resolved, localized string.
Node* Scene::findVisibleText(std::string_view text) const {
    auto texts = visibleTexts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        // The scene owns its nodes; a caller holding the scene may change what it finds.
        if (it->text == text)
            return const_cast<Node*>(it->node);
    }
    return nullptr;
}

DrawList Scene::buildDrawList() const {
    DrawList out;
    Rect vp = canvas_.viewport();
    auto emit = [&](bool ui) {
        // Takes ui by value because the returned visitor outlives this call's parameter.
        return [&, ui](const Node& n, const Walk& w) {
            for (const auto& c : n.components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !g->enabled())
                    continue;
                DrawCommand cmd;
                cmd.ui = ui;
                cmd.color = w.tint * g->color() * g->stateTint();
                if (cmd.color.a <= 0.001f)
                    continue;
                if (const auto* s = dynamic_cast<const Sprite*>(g)) {
                    if (s->resource().empty())
                        continue;
                    cmd.kind = DrawCommand::Kind::Sprite;
                    cmd.resource = s->resource();
                    Vec2 sz = s->size();
                    place(cmd, w.toScreen,
                          Rect{s->offset().x - sz.x / 2, s->offset().y - sz.y / 2, sz.x, sz.y},
                          s->flipX());
                } else if (const auto* im = dynamic_cast<const Image*>(g)) {
                    if (!n.isUI())
                        continue;
                    cmd.kind = im->resource().empty() ? DrawCommand::Kind::Fill
                                                      : DrawCommand::Kind::Sprite;
                    cmd.resource = im->resource();
                    cmd.fill = im->fillAmount();
                    cmd.preserveAspect = im->preserveAspect();
                    // An image filled to nothing yields no command.
                    if (cmd.fill <= 0.0f)
                        continue;
                    place(cmd, w.toScreen, n.localRect(), false);
                } else if (const auto* t = dynamic_cast<const Text*>(g)) {
                    const std::string& shown = t->resolved(localization_);
                    if (shown.empty())
                        continue;
                    cmd.kind = DrawCommand::Kind::Text;
                    cmd.text = shown;
                    // Font sizes and outline are in node units and follow the vertical scale to
                    // pixels: size 40 at a total scale of 0.5 becomes 20.
                    float k = std::fabs(w.toScreen.scaleFactors().y);
                    cmd.fontSize = t->fontSize() * k;
                    cmd.minFontSize = t->minFontSize() * k;
                    cmd.bold = t->bold();
                    cmd.hAlign = t->hAlign();
                    cmd.vAlign = t->vAlign();
                    cmd.wrap = t->wrap();
                    if (t->outlineWidth() > 0.0f) {
                        cmd.outlineColor = w.tint * t->outlineColor() * g->stateTint();
                        cmd.outlineWidth = t->outlineWidth() * k;
                    }
                    place(cmd, w.toScreen, t->box(), false);
                    if (cmd.fontSize < 0.5f)
                        continue;
                } else {
                    continue;
                }
                // Also drops nodes that are scaled to zero.
                if (cmd.rect.w <= 0.0f || cmd.rect.h <= 0.0f)
                    continue;
                // Rotated pictures may reach outside their unrotated box: only cull upright ones.
                Rect bounds =
                    cmd.rotation == 0.0f ? cmd.rect : screenBounds(w.toScreen, n.localRect());
                if (cmd.rotation == 0.0f && !overlaps(bounds, vp))
                    continue;
                // Graphics fully outside the clip are skipped when upright; the rest carry the
                // clip along, as they may be partly cut.
                if (w.clipped) {
                    if (cmd.rotation == 0.0f && !overlaps(bounds, w.clip))
                        continue;
                    cmd.clipped = true;
                    cmd.clip = w.clip;
                }
                out.push_back(cmd);
            }
        };
    };
    walk(*world_, Walk{worldToScreenAffine(camera_), Color::white(), false, {}}, emit(false));
    walk(*canvasRoot_, Walk{canvasToScreenAffine(canvas_), Color::white(), false, {}}, emit(true));
    return out;
}

// Scales with the canvas but never falls below 4 pixels: scale 0.5 gives 12, while scale 0.1 would
// give 2.4 and is raised to 4.
float Scene::dragThresholdPixels() const {
    return std::max(4.0f, 24.0f * canvas_.scale());
}

// Pointer events go by position, while text, composition and edit keys go by focus; text and
// composition are dropped when no field has it. For the wheel, the nearest enabled scroll view
// above the hit node takes the whole step, and outer ones get nothing.
void Scene::dispatch(const InputEvent& event) {
    if (const auto* p = std::get_if<PointerEvent>(&event)) {
        handlePointer(*p);
    } else if (const auto* w = std::get_if<WheelEvent>(&event)) {
        // The mouse wheel scrolls the list under the pointer (up = towards its start).
        for (Node* n = raycastUI(w->position); n; n = n->parent()) {
            if (auto* sv = n->get<ScrollView>(); sv && sv->enabled()) {
                sv->setScrollOffset(sv->scrollOffset() - w->delta * kWheelStepUnits);
                break;
            }
        }
    } else if (const auto* t = std::get_if<TextInputEvent>(&event)) {
        if (InputField* field = focusedField())
            field->insert(t->text);
    } else if (const auto* c = std::get_if<TextCompositionEvent>(&event)) {
        if (InputField* field = focusedField())
            field->setComposition(c->text);
    } else if (const auto* k = std::get_if<EditKeyEvent>(&event)) {
        handleEditKey(*k);
    }
}

// Runs one press through press_: Began finds the targets, Moved may turn the press into a drag,
// and Ended or Cancelled closes it. An event without an open press is ignored, except Began.
void Scene::handlePointer(const PointerEvent& e) {
    if (e.finger != 0)
        return;  // the interface follows the primary finger only
    PointerInfo info;
    info.position = e.position;
    info.finger = e.finger;

    switch (e.phase) {
        case TouchPhase::Began: {
            if (press_) {
                // The release of the previous press never came: end it without a click.
                PointerEvent lost = e;
                lost.phase = TouchPhase::Cancelled;
                // The nested call takes the Cancelled branch and empties press_, so it can't
                // recurse further.
                handlePointer(lost);
            }
            Node* hit = raycastUI(e.position);
            if (InputField* field = focusedField()) {
                // A press outside the focused field puts the keyboard away.
                bool inside = false;
                for (Node* n = hit; n && !inside; n = n->parent())
                    inside = n == &field->node();
                // Happens before any pointerDown, so a component that takes the focus on this
                // press keeps it.
                if (!inside)
                    setFocus(nullptr);
            }
            if (!hit)
                return;
            auto p = std::make_unique<Press>();
            p->start = p->last = e.position;
            // Climbs from the hit node until both roles are filled, the nearest willing component
            // winning each. A pressable item inside a draggable list thus gets the press while the
            // list gets the drag.
            for (Node* n = hit; n && (!p->press || !p->drag); n = n->parent()) {
                for (const auto& c : n->components()) {
                    if (!c->enabled())
                        continue;
                    if (!p->press && c->wantsPress()) {
                        p->press = c.get();
                        p->pressLife = n->lifeToken();
                        p->pressNode = n;
                    }
                    if (!p->drag && c->wantsDrag()) {
                        p->drag = c.get();
                        p->dragLife = n->lifeToken();
                    }
                }
            }
            info.pressPosition = e.position;
            press_ = std::move(p);
            Press& pr = *press_;
            if (pr.pressAlive())
                pr.press->pointerDown(info);
            // A component holding both roles must hear pointerDown only once. The life check comes
            // after the first callback, which may have removed the drag target.
            if (pr.dragAlive() && pr.drag != pr.press)
                pr.drag->pointerDown(info);
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            if (!press_)
                return;
            Press& pr = *press_;
            info.pressPosition = pr.start;
            info.delta = e.position - pr.last;
            pr.last = e.position;
            // Measured from the start and not from the last sample, so slow movement adds up as
            // well.
            if (!pr.dragging && (e.position - pr.start).length() > dragThresholdPixels()) {
                pr.clickCancelled = true;
                if (pr.dragAlive()) {
                    pr.dragging = true;
                    // The drag takes over: the pressed component is released here, and
                    // clickCancelled makes sure no click follows.
                    if (pr.pressAlive() && pr.press != pr.drag)
                        pr.press->pointerUp(info);
                    // The movement that crossed the threshold counts for the drag.
                    PointerInfo first = info;
                    // With a threshold of 12 and x going 100, 108, 115, the first drag reports 15
                    // and not 7, so the content doesn't lag behind the finger.
                    first.delta = e.position - pr.start;
                    pr.drag->beginDrag(first);
                    pr.drag->drag(first);
                    return;
                }
            }
            if (pr.dragging && pr.dragAlive())
                pr.drag->drag(info);
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!press_)
                return;
            // Takes the press out of the scene before any callback runs. A handler may then call
            // clear() without freeing the record still in use here.
            std::unique_ptr<Press> owned = std::move(press_);
            Press& pr = *owned;
            info.pressPosition = pr.start;
            info.delta = e.position - pr.last;
            if (pr.dragging && pr.dragAlive())
                pr.drag->endDrag(info);
            // The pressed component already got its pointerUp when a different component began the
            // drag. If one component holds both roles, it gets endDrag and then pointerUp.
            bool pressUpSent = pr.dragging && pr.press != pr.drag;
            if (pr.pressAlive() && !pressUpSent)
                pr.press->pointerUp(info);
            // A drag target that never started dragging still needs the counterpart of its
            // pointerDown.
            if (pr.dragAlive() && pr.drag != pr.press && !pr.dragging)
                pr.drag->pointerUp(info);
            if (e.phase == TouchPhase::Cancelled || pr.clickCancelled || !pr.pressAlive())
                return;
            // A click needs the release over the pressed element (still shown and hit).
            Node* hit = raycastUI(e.position);
            // Climbing the parents lets a release over a child of the pressed node count as a
            // click.
            for (Node* n = hit; n; n = n->parent()) {
                if (n == pr.pressNode) {
                    pr.press->pointerClick(info);
                    return;
                }
            }
            return;
        }
    }
}

// Updates work on a snapshot, since a component may add or remove nodes while running. Components
// added meanwhile wait for the next frame, and those whose node is deactivated meanwhile still get
// this one. Parents come before their children, and the world before the canvas.
void Scene::update(double dt) {
    struct Item {
        Component* c;
        std::weak_ptr<const int> life;
    };
    std::vector<Item> items;
    std::function<void(const Node&)> gather = [&](const Node& n) {
        if (!n.active() || n.destroyPending())
            return;
        for (const auto& c : n.components()) {
            if (c->enabled())
                items.push_back({c.get(), n.lifeToken()});
        }
        for (const auto& ch : n.children())
            gather(*ch);
    };
    gather(*world_);
    gather(*canvasRoot_);
    for (auto& it : items) {
        if (!it.life.expired())
            it.c->update(dt);
    }
    // Waits until the loop is over, so a node that calls destroy() in its own update stays alive
    // until its code has returned.
    flushDestroyed();
    dropLostFocus();
}

void Scene::scheduleDestroy(Node& node) {
    // The token is stored because the node may be gone before the flush, for example along with
    // its parent.
    toDestroy_.emplace_back(&node, node.lifeToken());
    markDirty();
}

void Scene::flushDestroyed() {
    // Moving the list out first means that nodes queued while others are being deleted land in
    // toDestroy_ for the next flush and don't disturb this loop.
    auto list = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& [node, life] : list) {
        // Covers duplicates and nesting: if a parent and its child are both queued, detaching the
        // parent expires the child's token and the child's entry is skipped.
        if (!life.expired())
            node->detach();  // dropping the owner deletes it and its subtree
    }
}

// Stops at the first animating component. Inactive and dying subtrees don't count, so a hidden
// animation doesn't keep the screen redrawing.
bool Scene::anyComponentAnimating() const {
    std::function<bool(const Node&)> check = [&](const Node& n) {
        if (!n.active() || n.destroyPending())
            return false;
        for (const auto& c : n.components()) {
            if (c->enabled() && c->animating())
                return true;
        }
        for (const auto& ch : n.children()) {
            if (check(*ch))
                return true;
        }
        return false;
    };
    return check(*world_) || check(*canvasRoot_);
}

// Meant to be called once a frame has been drawn; until then needsRedraw keeps reporting the same
// change.
void Scene::markDrawn() {
    drawnRevision_ = revision_;
    if (localization_)
        languageRevision_ = localization_->revision();
}

bool Scene::needsRedraw() const {
    if (revision_ != drawnRevision_)
        return true;
    // Texts are resolved while drawing, so a language change can alter the picture without raising
    // revision_ and needs its own comparison.
    if (localization_ && localization_->revision() != languageRevision_)
        return true;
    return anyComponentAnimating();
}

}  // namespace catcorp
