/*
 * Gives panels their default showing, hiding and back-key behaviour, and two ways of making their
 * root node.
 */
#include "shell/panel.h"

#include <string>

#include "core/ui_kit.h"
#include "platform/scene/node.h"
#include "shell/dialog_stack.h"

namespace catcorp {

bool Panel::back() {
    return ctx_.dialogs.close(name());
}

void Panel::setShown(bool shown) {
    if (root_ != nullptr) {
        root_->setActive(shown);
    }
}

bool Panel::shown() const {
    return root_ != nullptr && root_->active();
}

Node& Panel::makeDialog(Node& parent, Vec2 boxSize) {
    box_ = &ui::Dialog(parent, std::string(name()), boxSize);
    // The root is the box's dimmed parent, so hiding it takes the dim away along with the box.
    root_ = box_->parent();
    return *box_;
}

Node& Panel::makeLayer(Node& parent) {
    root_ = &ui::Fill(parent, std::string(name()));
    root_->setActive(false);
    return *root_;
}

}  // namespace catcorp
