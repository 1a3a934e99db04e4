#include "core/error_dialog.h"

namespace catcorp {

Message ErrorDialog(const std::string& text) {
    Message m;
    m.name = kErrorModal;
    m.bodyText = text;
    // Closing is all the button does: the dialog stack clears isModal with it.
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

}  // namespace catcorp
