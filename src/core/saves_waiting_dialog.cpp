/*
 * Builds the message about waiting saves; its one button takes over the caller's `quit` callback.
 */
#include "core/saves_waiting_dialog.h"

#include <utility>

namespace catcorp {

Message SavesWaitingDialog(std::function<void()> quit) {
    Message m;
    m.name = kSavesWaitingDialog;
    m.titleKey = "saves_waiting_title";
    m.bodyKey = "saves_waiting_quit";
    m.buttons = {{"btn_ok", std::move(quit), true}};
    return m;
}

}  // namespace catcorp
