#pragma once

// The dialog stack of the game scene: every panel, built once from the panel table, and the
// patterns of opening and closing done in one place. Opening a dialog blocks input for a
// moment, clicks, pops the dialog open over a dim background and marks the game modal; closing
// reverses it; a full-screen panel moves the camera away and puts it back. The stack keeps
// GameManager::isModal in step with what is open, and the back key closes in the order of the
// back table.

#include <memory>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "platform/geometry.h"
#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class MessageDialog;

class DialogStack {
  public:
    // How long a press keeps further presses out while a dialog animates.
    static constexpr double kInputBlockSeconds = 0.15;
    // Where the camera looks while a full-screen panel covers the building: nothing of it.
    static constexpr Vec3 kFullScreenCamera{-26.62f, 0.0f, -10.0f};

    DialogStack() = default;
    ~DialogStack();
    DialogStack(const DialogStack&) = delete;
    DialogStack& operator=(const DialogStack&) = delete;

    // Builds every panel of the table under `root`, in table order (later ones draw above),
    // and the input block above them all. The context's dialog stack is this one.
    void Build(PanelContext& context, Node& root);
    // Removes the nodes of every panel (the interface root and the building in the world).
    void Destroy();

    // Builds a panel made after the table's, above everything there (a message dialog the
    // first time its name is shown). A name already taken is refused (null).
    Panel* add(std::unique_ptr<Panel> panel);

    Panel* find(std::string_view name) const;
    // What the stack's panels are made with, for a panel made later.
    PanelContext& context() { return *ctx_; }
    template <class P>
    P* get(std::string_view name) const {
        return dynamic_cast<P*>(find(name));
    }

    // A button opened it: input block, click, pop, dim, modal.
    bool open(std::string_view name);
    // Shown or hidden as it stands, with no animation and no sound (the start-up road's
    // screens, which appear by themselves).
    bool show(std::string_view name);
    // Closes it: click, input block, hidden; a full-screen panel gives the camera back.
    bool close(std::string_view name);
    bool isOpen(std::string_view name) const;
    // What is open above the layers, oldest first: the last is on top.
    const std::vector<Panel*>& openPanels() const { return open_; }

    // The one message dialog, shown with this content; one of the same name is replaced.
    void showMessage(const Message& message);

    // Shows the full-screen block and hides it again after kInputBlockSeconds, so that a
    // second tap cannot land while a dialog animates.
    void BtnClickBlock();
    bool inputBlocked() const;

    // The back key: every open panel of the back table goes back, in the table's order.
    // Returns whether anything was closed (GameManager::is_modal_close).
    bool BackModalClose();

  private:
    // The panel of that name; a missing one is logged with what was wanted of it.
    Panel* need(std::string_view name, const char* verb) const;
    bool reveal(Panel& panel, bool animated);
    void syncModal();

    PanelContext* ctx_ = nullptr;
    Node* root_ = nullptr;
    Node* block_ = nullptr;
    LoopHandle unblock_;
    std::vector<std::unique_ptr<Panel>> panels_;
    std::vector<Panel*> open_;
    Vec3 cameraBeforeFullScreen_;
};

}  // namespace catcorp
