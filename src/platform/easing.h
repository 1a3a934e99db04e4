#pragma once

namespace catcorp {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
};

// Maps progress t in 0..1 to eased progress (0 -> 0, 1 -> 1; back/elastic overshoot between).
float applyEase(Ease ease, float t);

}  // namespace catcorp
