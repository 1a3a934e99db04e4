#pragma once

// The reward animation: the picture of what was just granted pops up over the screen, with a
// glow turning behind it, and goes again after a moment.

#include <vector>

#include "economy/collection.h"
#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class RewardAnimation final : public Panel {
  public:
    static constexpr std::string_view kName = kRewardAnimation;
    // How long an effect stays before the animation hides itself.
    static constexpr double kShowSeconds = 0.7;
    explicit RewardAnimation(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}
    ~RewardAnimation() override;

    void build(Node& parent) override;
    // Shown: the effect of GameManager::RewardKind. A kind it has no effect for shows nothing.
    void setShown(bool shown) override;

  private:
    void hideEffects();

    Node* glow_ = nullptr;
    std::vector<Node*> effects_;
    LoopHandle hide_;
};

}  // namespace catcorp
