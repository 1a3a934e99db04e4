#pragma once

#include <functional>

#include "platform/tween.h"

namespace catcorp {

class Node;

// The pop every dialog uses. Opening: the node is shown at scale 0, grows to 1.1 in 0.3 s and
// settles to 1.0 in 0.4 s. Closing: 1.1 in 0.3 s, then 0 in 0.4 s, then the node is hidden and its
// scale put back to 1 (so a plain setActive(true) shows it whole). A pop started while another runs
// on the same node replaces it.
struct DialogPop {
    static constexpr float kOvershoot = 1.1f;
    static constexpr double kFirstSeconds = 0.3;
    static constexpr double kSecondSeconds = 0.4;
};

TweenHandle popOpen(Tweener& tweens, Node& dialog, std::function<void()> done = {});
TweenHandle popClose(Tweener& tweens, Node& dialog, std::function<void()> done = {});

}  // namespace catcorp
