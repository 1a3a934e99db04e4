#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/canvas.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/node.h"

namespace catcorp {

class Localization;
class Collider2D;
class InputField;

// A text the player can see right now, with where it is on screen.
struct VisibleText {
    const Node* node = nullptr;
    std::string text;
    Rect screenRect;  // window pixels, top-left origin
};

// The two spaces of the game: the world (root "World", seen through the camera) and the
// interface canvas (root "Canvas", reference units scaled to the window). The scene answers
// the hit tests, routes pointer events to interface components, flattens itself into a draw
// list and knows when anything visible changed since it was last drawn.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& world() { return *world_; }
    const Node& world() const { return *world_; }
    Node& canvasRoot() { return *canvasRoot_; }
    const Node& canvasRoot() const { return *canvasRoot_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    const Canvas& canvas() const { return canvas_; }

    // Window size and safe area (pixels). Keeps the camera's viewport on the canvas's.
    void setWindow(Vec2 windowSize, Rect safeAreaPixels);
    void setWindow(Vec2 windowSize) {
        setWindow(windowSize, Rect{0, 0, windowSize.x, windowSize.y});
    }

    // Texts with a key resolve through this table (may be null).
    void setLocalization(const Localization* localization);
    const Localization* localization() const { return localization_; }

    // Ends the current scene (boot scene -> game scene): every node of both roots goes at the end
    // of this frame, the camera returns to its defaults, a press in progress is forgotten.
    void clear();

    // --- lookup
    // "Canvas/TermsDialog/OkButton" or "World/Building/Poster"; a path without a root name is
    // searched under the canvas, then the world.
    Node* find(std::string_view path) const;
    // First node with this name anywhere (canvas first).
    Node* findByName(std::string_view name) const;

    // --- hit tests (screen points in window pixels)
    // Any active interface raycast target under the point (the block panel, a dialog, a button).
    bool isPointerOverUI(Vec2 screen) const;
    // The top-most interface raycast target under the point, or null.
    Node* raycastUI(Vec2 screen) const;
    // The world collider under the point: the nearest to the camera in z, and among equals
    // the one drawn last. Null when nothing is hit.
    Node* raycast(Vec2 screen) const;
    // World point under a screen point.
    Vec2 screenToWorld(Vec2 screen) const { return camera_.screenToWorld(screen); }

    // --- what is on screen
    std::vector<VisibleText> visibleTexts() const;
    // The visible text node whose text is exactly `text` (top-most first); null if none.
    Node* findVisibleText(std::string_view text) const;
    // Screen-space bounding box of an interface node's rectangle or a world node's sprite /
    // collider; empty when it has none.
    Rect screenRectOf(const Node& node) const;
    // True when the node is active in the hierarchy, not fully transparent, and at least part of
    // it is inside the viewport (and inside the scroll view that clips it).
    bool isVisible(const Node& node) const;

    // --- keyboard focus
    // The text field that typed text and editing keys go to; null when none. A press anywhere
    // outside it, or the field going away (hidden, destroyed, made non-interactable), ends it.
    InputField* focusedField() const;
    // Moves the focus (null clears it); the fields are told.
    void setFocus(InputField* field);
    // Tab: the next interactable shown field in the order of the interface tree (the previous one
    // when `backwards`), wrapping around. Returns false when there is none.
    bool focusNext(bool backwards = false);
    // While a field has the focus the on-screen keyboard should be up; `textInputArea` is the
    // field's rectangle in window pixels (a keyboard must not cover it).
    bool textInputActive() const { return focusedField() != nullptr; }
    Rect textInputArea() const;

    // --- frame work
    // Routes one input event to interface components (press, click, drag; the wheel scrolls
    // the list under the pointer; text and editing keys go to the focused field).
    void dispatch(const InputEvent& event);
    // Component updates, then removes nodes whose destroy() was called.
    void update(double dt);
    // Flattens both spaces into draw commands in draw order.
    DrawList buildDrawList() const;

    // Pixel distance a press may move before it becomes a drag (and stops being a click).
    float dragThresholdPixels() const;
    // Canvas units one notch of the mouse wheel scrolls a list.
    static constexpr float kWheelStepUnits = 120.0f;

    // --- redraw tracking
    void markDirty() { ++revision_; }
    std::uint64_t revision() const { return revision_; }
    // True when something changed since markDrawn() or a component is animating.
    bool needsRedraw() const;
    void markDrawn();
    bool anyComponentAnimating() const;

  private:
    friend class Node;
    struct Press;
    void scheduleDestroy(Node& node);
    void flushDestroyed();
    void handlePointer(const PointerEvent& e);
    void handleEditKey(const EditKeyEvent& e);
    void dropLostFocus();

    std::unique_ptr<Node> world_;
    std::unique_ptr<Node> canvasRoot_;
    Camera camera_;
    Canvas canvas_;
    const Localization* localization_ = nullptr;
    std::uint64_t languageRevision_ = 0;  // localisation revision when last drawn
    std::uint64_t revision_ = 1;
    std::uint64_t drawnRevision_ = 0;
    std::vector<std::pair<Node*, std::weak_ptr<const int>>> toDestroy_;
    std::unique_ptr<Press> press_;
    InputField* focus_ = nullptr;
    std::weak_ptr<const int> focusLife_;
};

}  // namespace catcorp
