#include "shell/game_end_dialog.h"

#include <string>

#include "core/game_manager.h"

namespace catcorp {

Message GameEndDialog(GameManager& game) {
    Message m;
    m.name = std::string(kGameEndModal);
    m.titleKey = "game_end_title";
    m.bodyKey = "game_end_message";
    m.buttons = {{"btn_game_end", [&game] { game.GameEnd(); }, false},
                 // Staying: the dialog closes, and the stack lets the game go on.
                 {"btn_stay", {}, true}};
    return m;
}

}  // namespace catcorp
