/*
 * Each update turns the backend's pending writes into a running wait and, past the threshold,
 * shows one of two texts. A single update with nothing pending resets the wait and hides the mark.
 */
#include "shell/save_mark.h"

#include "core/game_manager.h"
#include "platform/backend_client.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {

SaveMark::SaveMark(GameManager& game, Text& text) : gm_(game), text_(text) {}

void SaveMark::update(double dt) {
    const backend::BackendClient* client = gm_.services().backend;
    const bool pending = client != nullptr && client->pendingWrites() > 0;
    pendingFor_ = pending ? pendingFor_ + dt : 0;
    const char* key = nullptr;
    if (pendingFor_ > kShowAfterSeconds) {
        // The wait grows only while a client exists, so client can't be null here.
        key = client->writesOffline() || !client->isLoggedIn() ? "save_mark_offline"
                                                               : "save_mark_saving";
    }
    if (key == shownKey_) {
        return;
    }
    shownKey_ = key;
    if (key != nullptr) {
        text_.setKey(key);
    }
    text_.node().setActive(key != nullptr);
}

}  // namespace catcorp
