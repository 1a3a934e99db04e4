#pragma once

// The one message dialog: a title, a message, optional reward icons and up to a few buttons,
// laid out the same way for every small dialog of the game (shortage, error, confirm, reward).
// Each button closes the dialog first and then does what it says.

#include <string>
#include <string_view>

#include "core/message.h"
#include "shell/panel.h"

namespace catcorp {

class MessageDialog final : public Panel {
  public:
    MessageDialog(PanelContext& context, const std::string& name) : Panel(context, name) {}

    void build(Node& parent) override;
    // Lays the dialog out anew for this content.
    void setMessage(const Message& message);
    const Message& message() const { return message_; }

  private:
    Message message_;
    Node* content_ = nullptr;
};

}  // namespace catcorp
