#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace catcorp {

// A horizontal slider over its node's rectangle. Pressing or dragging sets the value from the
// pointer's x. Optional `fill` and `handle` nodes follow the value (the fill's anchorMax.x and
// the handle's anchor x are set to the normalised value).
class Slider : public Component {
  public:
    Slider(float minValue = 0.0f, float maxValue = 1.0f, float value = 0.0f);

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); calls onValueChanged when it changed, unless
    // notify is false.
    void setValue(float value, bool notify = true);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    float normalizedValue() const;
    void setNormalizedValue(float t, bool notify = true);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void setFill(Node* fill);
    void setHandle(Node* handle);

    std::function<void(float)> onValueChanged;

    bool wantsPress() const override { return true; }
    bool wantsDrag() const override { return true; }
    void pointerDown(const PointerInfo& info) override;
    void drag(const PointerInfo& info) override;

  private:
    void setFromScreen(Vec2 screen);
    void syncVisuals();

    float min_;
    float max_;
    float value_;
    bool whole_ = false;
    bool interactable_ = true;
    Node* fill_ = nullptr;
    Node* handle_ = nullptr;
};

}  // namespace catcorp
