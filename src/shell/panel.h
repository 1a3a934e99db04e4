#pragma once

// One panel or dialog of the game scene: a class in its subsystem's folder that builds its
// nodes, refreshes them from the game's state and handles its buttons. Panels are listed once
// in the panel table (shell/panel_table.cpp) and opened and closed through the dialog stack.

#include <string>
#include <string_view>

#include "platform/event_bus.h"
#include "platform/geometry.h"

namespace catcorp {

class Engine;
class GameManager;
class ServerLogin;
class DialogStack;
class GameView;
class ButtonClick;
class GameFrameStep;
class Node;

// What every panel may use: the engine, the game's state and road, the dialog stack, the
// screens as the logic sees them, and the game events (through gm.events()).
struct PanelContext {
    Engine& engine;
    GameManager& gm;
    ServerLogin& login;
    DialogStack& dialogs;
    GameView& view;
    ButtonClick& buttons;
    GameFrameStep& frame;
};

enum class PanelKind {
    // Part of the scene's furniture (the play screen, the loading cover, the story): shown
    // and hidden, never modal, never in the back key's way.
    Layer,
    // A dialog over the play screen: opened with the pop, dimmed behind, modal.
    Dialog,
    // A panel that covers the whole screen (store, CEO room, collection book, world map): the
    // camera is moved away while it is open and put back when it closes.
    FullScreen,
};

class Panel {
  public:
    Panel(PanelContext& context, std::string_view name, PanelKind kind = PanelKind::Dialog)
        : ctx_(context), name_(name), kind_(kind) {}
    virtual ~Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // The node name, which is also how the logic, the back key and the scripts know it.
    std::string_view name() const { return name_; }
    PanelKind kind() const { return kind_; }
    // Builds the panel's nodes under the game's interface root, hidden.
    virtual void build(Node& parent) = 0;
    // Reads what it shows from the game's state again.
    virtual void refresh() {}
    // The back key reached this panel (it is open and its turn came in the back order):
    // close it, or the part of it on top. Returns false when it had nothing to close.
    virtual bool back();

    // Shown and hidden by the dialog stack.
    virtual void setShown(bool shown);
    virtual bool shown() const;
    // The node that pops when the dialog opens (its box); null: nothing pops.
    Node* popTarget() const { return box_; }
    Node* root() const { return root_; }

  protected:
    // A dimmed full-screen node named after the panel, with a dialog box in the middle;
    // returns the box.
    Node& makeDialog(Node& parent, Vec2 boxSize);
    // A full-screen node named after the panel.
    Node& makeLayer(Node& parent);
    // Reads the state again whenever one of these events is told on `events` (gm.events())
    // while the panel is shown: a balance, a draw or a loaded account that changes what it shows.
    template <class... Events>
    void refreshWhileShownOn(EventBus& events) {
        (subscriptions_.push_back(events.subscribe<Events>([this](const Events&) {
            if (shown()) {
                refresh();
            }
        })),
         ...);
    }

    PanelContext& ctx_;
    std::string name_;
    PanelKind kind_;
    Node* root_ = nullptr;
    Node* box_ = nullptr;
    // Event subscriptions: they end with the panel.
    Subscriptions subscriptions_;
};

}  // namespace catcorp
