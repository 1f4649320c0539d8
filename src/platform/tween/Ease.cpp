/*
 * Clamps the time, then evaluates one closed formula per ease, with no state between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkrin {

float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutExpo:
            // The plain curve stops at 1 - 2^-10; the last step must land on the target.
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutCubic:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            if (t < 0.5f) return 4.0f * t * t * t;
            return 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            float u = t - 1.0f;
            // u runs from -1 to 0, so the start is 1 - 2.70158 + 1.70158 = 0.
            return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
        }
        case Ease::Punch:
            // Three full swings under a shrinking envelope.
            return (1.0f - t) * std::sin(6.0f * std::numbers::pi_v<float> * t);
    }
    return t;
}

}  // namespace velkrin
