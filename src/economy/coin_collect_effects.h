#pragma once

// The coin-collect panel's particle effects: three for the near view over the floors (coins
// bursting from the collect button up to the counter, a shower of coins, sparkles) and three
// for the far view of the whole building (a glow behind it, coins springing from its door to the
// counter, sparkles round it). Each is a few pictures moved by tweens.

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace catcorp {

class Node;
class Tweener;

class CoinCollectEffects {
  public:
    // Builds the six effects under `parent` (a full-screen layer), hidden. `counter` is where
    // the flying coins land, in canvas units from the bottom-left.
    CoinCollectEffects(Node& parent, Vec2 counter);

    // Plays the near-view effects, or the far-view ones.
    void play(Tweener& tweens, bool nearView);
    void stop(Tweener& tweens);

  private:
    struct Effect {
        Node* node;
        std::vector<Node*> pieces;
    };
    Effect make(Node& parent, const std::string& name, const std::string& picture, int count,
                Vec2 size);
    void coinsToCounter(Tweener& tweens, const Effect& effect, Vec2 from, float spread);
    void shower(Tweener& tweens, const Effect& effect);
    void sparkles(Tweener& tweens, const Effect& effect, Rect area);
    void glow(Tweener& tweens, const Effect& effect, Vec2 at);

    Vec2 counter_;
    Node* near_ = nullptr;
    Node* far_ = nullptr;
    Effect burst_, shower_, nearSparkles_;
    Effect glow_, spring_, farSparkles_;
};

}  // namespace catcorp
