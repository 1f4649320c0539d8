#pragma once

namespace velkrin {

/// Peak limiter of the master bus: below the ceiling it passes samples through untouched;
/// a louder peak pulls the gain down at once, and the gain recovers smoothly afterwards, so
/// a pile of explosions never clips.
class Limiter {
public:
    explicit Limiter(int sampleRate, float ceiling = 0.98f, float releaseSeconds = 0.08f);
    /// Limits interleaved stereo frames in place.
    void process(float* stereo, int frames);
    float gain() const { return gain_; }

private:
    float ceiling_;
    float release_;
    float gain_ = 1.0f;
};

}  // namespace velkrin
