/*
 * Scales both channels of a frame by one shared gain, which keeps the stereo balance. The gain
 * carries over between calls, so successive buffers of a stream must pass through the same object
 * in order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace velkrin {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / (releaseSeconds * sampleRate))) {}

void Limiter::process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        float peak = std::max(std::fabs(left), std::fabs(right));
        // With a ceiling of 0.98, a peak of 1.96 sets the gain to 0.5.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        if (gain_ != 1.0f) {
            left *= gain_;
            right *= gain_;
            // The tiny constant lets the gain reach exactly 1 instead of only nearing it, which
            // ends the scaling.
            gain_ = std::min(1.0f, gain_ + (1.0f - gain_) * release_ + 1e-7f);
        }
        // Guards against NaN or infinity from a broken clip reaching the speakers.
        if (!std::isfinite(left)) left = 0;
        if (!std::isfinite(right)) right = 0;
    }
}

}  // namespace velkrin
