#pragma once

// The small mark under the top bar that tells the player their saves are waiting: "saving…"
// while saves have stayed unacknowledged for more than a few seconds, "offline" when the last
// attempt found no server. Nothing while the saves land as they should.

#include "platform/scene/component.h"

namespace catcorp {

class GameManager;
class Text;

class SaveMark final : public Component {
  public:
    // How long saves may wait before the player is told.
    static constexpr double kShowAfterSeconds = 3.0;

    SaveMark(GameManager& game, Text& text);
    void update(double dt) override;

  private:
    GameManager& gm_;
    Text& text_;
    double pendingFor_ = 0;
    const char* shownKey_ = nullptr;
};

}  // namespace catcorp
