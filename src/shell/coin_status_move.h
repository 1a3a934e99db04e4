#pragma once

// The top bar's coin counter grows and glides out of the bar while a collection counts the
// balance up, and goes back afterwards: `CoinStatusMove`. The counter is the coin icon and its
// number; both move together, about the counter's middle.

#include <functional>
#include <vector>

#include "platform/main_loop.h"
#include "platform/scene/component.h"

namespace catcorp {

class CoinStatusMove final : public Component {
  public:
    // The counter's size at rest and grown, in the units its design gives; our counter is
    // scaled by their ratio.
    static constexpr Vec2 kRestSize{400.0f, 130.29f};
    static constexpr Vec2 kExpandedSize{600.0f, 203.991f};
    // How fast it glides, in canvas units per second.
    static constexpr float kSpeed = 1000.0f;

    // `parts`: the counter's nodes, each with its offset from the counter's middle at rest.
    // `expandedOffset`: where the middle glides to, from where it rests.
    struct Part {
        Node* node;
        Vec2 fromMiddle;
    };
    CoinStatusMove(MainLoop& loop, std::vector<Part> parts, Vec2 expandedOffset);
    ~CoinStatusMove() override;

    // Grown at once, then gliding out.
    void MoveStart();
    // Back to its rest size at once, then gliding home.
    void ResetMove();
    // Between MoveStart and ResetMove.
    bool expanded() const { return expanded_; }
    // Where the middle is now, from its rest place.
    Vec2 offset() const { return offset_; }
    bool animating() const override { return offset_.x != target_.x || offset_.y != target_.y; }

    // Called by ResetMove: the counter may show the balance again.
    std::function<void()> onReset;

  private:
    void step(double seconds);
    void place();

    MainLoop& loop_;
    LoopHandle fixed_;
    std::vector<Part> parts_;
    Vec2 expandedOffset_;
    Vec2 offset_{0.0f, 0.0f};
    Vec2 target_{0.0f, 0.0f};
    Vec2 scale_{1.0f, 1.0f};
    bool expanded_ = false;
};

}  // namespace catcorp
