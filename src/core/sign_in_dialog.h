#pragma once

// The account sign-in sheet of this build: the name and password fields, the error line and
// the sign-in, register and cancel buttons. Its behaviour is AccountSignInDialog's, which the
// host keeps across runs of the scene and points at this panel's nodes.

#include "shell/panel.h"

namespace catcorp {

class InputField;

class SignInDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "SignInDialog";
    explicit SignInDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;

  private:
    InputField& textField(Node& parent, const char* name, float y, const char* hintKey,
                          bool password);
};

}  // namespace catcorp
