#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace catcorp {

class Graphic;

// A clickable element. Needs a raycast-target graphic (an Image) on its node or below to be
// hit. Press and release on the same button is a click; a press that turns into a drag (past
// the threshold) is not. A non-interactable button swallows the pointer and tints its graphic.
class Button : public Component {
  public:
    using Handler = std::function<void()>;

    Button() = default;
    explicit Button(Handler onClick);

    // Adds a click handler (buttons often carry several); returns its index.
    std::size_t onClick(Handler handler);
    void clearHandlers() { handlers_.clear(); }
    // Runs the handlers as a click would (also used by the script driver).
    void click();

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool pressed() const { return pressed_; }

    // Looks of the owned graphic (the node's Graphic, unless one is set).
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    void setTargetGraphic(Graphic* graphic);

    bool wantsPress() const override { return true; }
    void pointerDown(const PointerInfo&) override;
    void pointerUp(const PointerInfo&) override;
    void pointerClick(const PointerInfo&) override;

  private:
    void applyTint();
    Graphic* target() const;

    std::vector<Handler> handlers_;
    Graphic* target_ = nullptr;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace catcorp
