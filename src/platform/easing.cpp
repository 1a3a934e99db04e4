/*
 * Maps progress from 0 to 1 onto an eased value by closed formulas, with no state between calls.
 * Input outside the range is clamped, but results in between may leave it for the back and elastic
 * curves.
 */
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace catcorp {

float applyEase(Ease ease, float t) {
    if (t <= 0.0f)
        return 0.0f;
    // Makes the end exact: at t = 1 the elastic formula alone would give about 1.0005.
    if (t >= 1.0f)
        return 1.0f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f)
                return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(pi * t));
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1.0f;
            // Passes the target and returns: t = 0.5 gives about 1.088. InBack mirrors it, with
            // about -0.088 there.
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InBack: {
            constexpr float s = 1.70158f;
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f;
            constexpr float d = 2.75f;
            // Each arc is a parabola moved to its own low point. The first reaches 1 at t =
            // 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75, so the
            // pieces join without a jump.
            if (t < 1.0f / d)
                return n * t * t;
            if (t < 2.0f / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            constexpr float c = 2.0f * pi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
        }
    }
    // A value matched by no case behaves as linear.
    return t;
}

}  // namespace catcorp
