#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace catcorp {

// A check box / switch: a click flips isOn. The optional checkmark node is shown while on.
class Toggle : public Component {
  public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    bool isOn() const { return isOn_; }
    // Calls onValueChanged when the state changed, unless notify is false.
    void setOn(bool on, bool notify = true);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void setCheckmark(Node* checkmark);

    std::function<void(bool)> onValueChanged;

    bool wantsPress() const override { return true; }
    void pointerClick(const PointerInfo& info) override;

  private:
    bool isOn_;
    bool interactable_ = true;
    Node* checkmark_ = nullptr;
};

}  // namespace catcorp
