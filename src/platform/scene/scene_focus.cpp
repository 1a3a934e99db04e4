// The keyboard focus of the interface: which text field typed text goes to.
#include <functional>
#include <vector>

#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"

namespace catcorp {
namespace {

// One rule for taking the focus, keeping it and being a Tab stop, so Tab does not land on a field
// that setFocus would refuse.
bool canHoldFocus(const InputField& field) {
    const Node& n = field.node();
    return field.enabled() && field.interactable() && n.activeInHierarchy() && !n.destroyPending();
}

}  // namespace

InputField* Scene::focusedField() const {
    // focus_ keeps its old address after the node dies, so the life token is checked before the
    // pointer is handed out.
    if (focus_ == nullptr || focusLife_.expired()) {
        return nullptr;
    }
    return focus_;
}

void Scene::setFocus(InputField* field) {
    InputField* old = focusedField();
    // A field of another scene, or one that cannot hold focus, counts as null: the request then
    // clears the current focus instead of leaving it.
    if (field != nullptr && (field->node().scene() != this || !canHoldFocus(*field))) {
        field = nullptr;
    }
    if (old == field) {
        return;
    }
    // Both members are written before either field is told, so a handler that asks for the focused
    // field gets the new one.
    focus_ = field;
    focusLife_ = field != nullptr ? field->node().lifeToken() : std::weak_ptr<const int>();
    markDirty();
    if (old != nullptr) {
        old->focusChangedByScene(false);
    }
    // The old field's handler may have moved the focus on already.
    if (field != nullptr && focusedField() == field) {
        field->focusChangedByScene(true);
    }
}

void Scene::dropLostFocus() {
    if (focus_ == nullptr) {
        return;
    }
    if (focusLife_.expired()) {
        focus_ = nullptr;  // destroyed with its node: nobody left to tell
        markDirty();
        return;
    }
    // The field is still alive here, so going through setFocus lets it hear about the loss.
    if (!canHoldFocus(*focus_)) {
        setFocus(nullptr);
    }
}

bool Scene::focusNext(bool backwards) {
    std::vector<InputField*> fields;
    // Visits a node before its children, which gives the Tab order. An inactive or dying node cuts
    // off its whole subtree.
    std::function<void(Node&)> gather = [&](Node& n) {
        if (!n.active() || n.destroyPending()) {
            return;
        }
        for (const auto& c : n.components()) {
            if (auto* f = dynamic_cast<InputField*>(c.get()); f != nullptr && canHoldFocus(*f)) {
                fields.push_back(f);
            }
        }
        for (const auto& child : n.children()) {
            gather(*child);
        }
    };
    gather(*canvasRoot_);
    if (fields.empty()) {
        return false;
    }
    InputField* current = focusedField();
    // The list size stands for "no focused field in the list"; Tab then starts at the first field,
    // or at the last when going backwards.
    std::size_t at = fields.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == current) {
            at = i;
        }
    }
    std::size_t next = 0;
    if (at == fields.size()) {
        next = backwards ? fields.size() - 1 : 0;
    } else if (backwards) {
        next = at == 0 ? fields.size() - 1 : at - 1;
    } else {
        // With three fields, forwards from index 2 gives 3 % 3 = 0, while backwards from 0 takes
        // the branch above to 2.
        next = (at + 1) % fields.size();
    }
    setFocus(fields[next]);
    // Asked again because a focus handler may have moved the focus elsewhere. A lone field that
    // already has it also gives true.
    return focusedField() == fields[next];
}

Rect Scene::textInputArea() const {
    const InputField* field = focusedField();
    return field != nullptr ? screenRectOf(field->node()) : Rect{};
}

void Scene::handleEditKey(const EditKeyEvent& e) {
    InputField* field = focusedField();
    if (field == nullptr) {
        return;
    }
    switch (e.key) {
        case EditKey::Backspace:
            field->backspace();
            break;
        case EditKey::Enter:
            field->submit();
            break;
        case EditKey::Tab:
            focusNext(e.shift);
            break;
    }
}

}  // namespace catcorp
