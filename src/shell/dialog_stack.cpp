/*
 * Keeps the panels by name and is the one place where they are shown and hidden. Opening and
 * closing both end by updating what depends on the open list: vertical scrolling, the camera's
 * place and GameManager's isModal flag. Build must come first, since it supplies the context and
 * root that the other operations use. Panels of the Layer kind are shown and hidden too but never
 * enter the open list, so they neither stop scrolling nor count as modal.
 */
#include "shell/dialog_stack.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/dialog_animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "shell/message_dialog.h"
#include "shell/panel_table.h"
#include "shell/sound_effect_player.h"
#include "shell/tables/back_order.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "dialogs";

}  // namespace

DialogStack::~DialogStack() {
    if (ctx_ != nullptr) {
        ctx_->engine.loop().cancel(unblock_);
    }
}

void DialogStack::Build(PanelContext& context, Node& root) {
    ctx_ = &context;
    root_ = &root;
    panels_ = MakePanels(*ctx_);
    for (auto& panel : panels_) {
        panel->build(root);
    }
    // Above everything, and invisible: it only catches presses.
    block_ = &ui::Fill(root, "BlockPanel");
    block_->add<Image>().setColor(Color{0, 0, 0, 0});
    block_->setActive(false);
}

void DialogStack::Destroy() {
    // The pending timer would touch the block node, which goes with the root below.
    ctx_->engine.loop().cancel(unblock_);
    for (const auto& panel : panels_) {
        // Panels that live outside the interface root (the building in the world) go too.
        Node* node = panel->root();
        bool underRoot = false;
        // Climbs the parents to see whether the root is among them; such a panel is left to the
        // root's own destruction, so no node is destroyed twice.
        for (Node* n = node; n != nullptr && !underRoot; n = n->parent()) {
            underRoot = n == root_;
        }
        if (node != nullptr && !underRoot) {
            node->destroy();
        }
    }
    if (root_ != nullptr) {
        root_->destroy();
        root_ = nullptr;
    }
    open_.clear();
}

Panel* DialogStack::add(std::unique_ptr<Panel> panel) {
    // Names are the only key, so a duplicate is refused and destroyed unbuilt, and the caller gets
    // null.
    if (find(panel->name()) != nullptr) {
        logError(kLog, "a panel named " + std::string(panel->name()) + " is there already");
        return nullptr;
    }
    panel->build(*root_);
    panels_.push_back(std::move(panel));
    // The input block stays above everything.
    block_->setSiblingIndex(static_cast<int>(root_->childCount()) - 1);
    return panels_.back().get();
}

Panel* DialogStack::find(std::string_view name) const {
    for (const auto& panel : panels_) {
        if (panel->name() == name) {
            return panel.get();
        }
    }
    return nullptr;
}

Panel* DialogStack::need(std::string_view name, const char* verb) const {
    Panel* panel = find(name);
    if (panel == nullptr) {
        logError(kLog, "no panel named " + std::string(name) + " to " + verb);
    }
    return panel;
}

bool DialogStack::open(std::string_view name) {
    Panel* panel = need(name, "open");
    return panel != nullptr && reveal(*panel, true);
}

bool DialogStack::show(std::string_view name) {
    Panel* panel = need(name, "show");
    return panel != nullptr && reveal(*panel, false);
}

bool DialogStack::reveal(Panel& panel, bool animated) {
    const PanelKind kind = panel.kind();
    if (animated) {
        BtnClickBlock();
        if (kind == PanelKind::Dialog) {
            ctx_->gm.SoundEffectPlayer_->ClickOPen();
        }
    }
    // Only a panel not yet shown saves the camera. Opening a shown one again would store the
    // full-screen position as the place to return to.
    if (kind == PanelKind::FullScreen && !panel.shown()) {
        Camera& camera = ctx_->engine.camera();
        cameraBeforeFullScreen_ = camera.position();
        ctx_->gm.y_position = camera.position().y;
        camera.setPosition(kFullScreenCamera);
    }
    // Refreshed while still hidden, so the first frame shows current content.
    panel.refresh();
    panel.setShown(true);
    if (animated && kind == PanelKind::Dialog && panel.popTarget() != nullptr) {
        popOpen(ctx_->engine.tweens(), *panel.popTarget());
    }
    if (kind != PanelKind::Layer) {
        // Erased before it is added, so opening a panel again moves it to the end instead of
        // listing it twice.
        std::erase(open_, &panel);
        open_.push_back(&panel);
        // The building stays still under anything open.
        ctx_->gm.CameraVerticalScrollDeactive();
    }
    syncModal();
    return true;
}

bool DialogStack::close(std::string_view name) {
    Panel* panel = need(name, "close");
    // Closing a hidden panel makes no sound and starts no input block, so callers can close
    // without checking and read from the result whether anything was open.
    if (panel == nullptr || !panel->shown()) {
        return false;
    }
    const PanelKind kind = panel->kind();
    if (kind != PanelKind::Layer) {
        ctx_->gm.SoundEffectPlayer_->ClickClose();
        BtnClickBlock();
    }
    if (Node* box = panel->popTarget()) {
        // A pop still running would show it again at its end.
        ctx_->engine.tweens().killAll(*box);
        box->setScale(1.0f);
    }
    panel->setShown(false);
    if (kind == PanelKind::FullScreen) {
        ctx_->engine.camera().setPosition(cameraBeforeFullScreen_);
    }
    std::erase(open_, panel);
    // With a dialog closed over another open panel the list is not empty, and the building stays
    // still.
    if (kind != PanelKind::Layer && open_.empty()) {
        // Scrolls again once nothing is left open, and only when zoomed in.
        ctx_->gm.CameraVerticalScrollActivate();
    }
    syncModal();
    return true;
}

bool DialogStack::isOpen(std::string_view name) const {
    const Panel* panel = find(name);
    return panel != nullptr && panel->shown();
}

void DialogStack::showMessage(const Message& message) {
    auto* dialog = get<MessageDialog>(message.name);
    if (dialog == nullptr) {
        dialog =
            static_cast<MessageDialog*>(add(std::make_unique<MessageDialog>(*ctx_, message.name)));
        // Null when the name belongs to a panel already there that get did not return as a message
        // dialog; the message is then dropped.
        if (dialog == nullptr) {
            return;
        }
    }
    // The text is set first because reveal refreshes the panel. Without animation the message also
    // comes with no opening sound and no input block.
    dialog->setMessage(message);
    reveal(*dialog, false);
}

void DialogStack::BtnClickBlock() {
    if (block_ == nullptr) {
        return;
    }
    block_->setActive(true);
    MainLoop& loop = ctx_->engine.loop();
    // Each call starts the full wait again; otherwise the timer of an earlier click would lift the
    // block too soon.
    loop.cancel(unblock_);
    unblock_ = loop.after(kInputBlockSeconds, [this] { block_->setActive(false); });
}

bool DialogStack::inputBlocked() const {
    return block_ != nullptr && block_->active();
}

bool DialogStack::BackModalClose() {
    ctx_->gm.is_modal_close = false;
    for (std::string_view name : kBackOrder) {
        Panel* panel = find(name);
        // The loop does not stop at the first success: each shown panel in the order is asked, and
        // one whose back() returns false does not count as closed.
        if (panel != nullptr && panel->shown() && panel->back()) {
            ctx_->gm.is_modal_close = true;
        }
    }
    return ctx_->gm.is_modal_close;
}

void DialogStack::syncModal() {
    // Worked out afresh from the list, so a full screen alone leaves isModal false and a dialog
    // over it makes it true.
    ctx_->gm.isModal = std::any_of(open_.begin(), open_.end(), [](const Panel* p) {
        return p->kind() == PanelKind::Dialog && p->shown();
    });
}

}  // namespace catcorp
