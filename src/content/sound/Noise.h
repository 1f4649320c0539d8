#pragma once
#include <cstdint>

namespace velkrin::content {

/// Deterministic white noise (xorshift), so every start makes the same sounds.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1) {}
    /// Uniform in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
    }
    /// Uniform in lo..hi.
    float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    uint32_t state_;
};

}  // namespace velkrin::content
