#pragma once
#include <algorithm>
#include <cmath>

namespace velkrin::content {

/// Amplitude shapes over time `t` in seconds.
struct Envelope {
    /// Rises linearly over `attack`, then falls exponentially with time constant `decay`.
    static float percussive(float t, float attack, float decay) {
        if (t < 0) return 0;
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    }
    /// Attack, decay to `sustain`, hold until `release` starts at `noteLength`.
    static float adsr(float t, float attack, float decay, float sustain, float release,
                      float noteLength) {
        if (t < 0) return 0;
        auto level = [&](float at) {
            if (at < attack) return at / attack;
            return sustain + (1 - sustain) * std::exp(-(at - attack) / decay);
        };
        if (t < noteLength) return level(t);
        return level(noteLength) * std::max(0.0f, 1 - (t - noteLength) / release);
    }
};

}  // namespace velkrin::content
