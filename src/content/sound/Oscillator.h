/*
 * Turns a frequency into waveform samples: each call reads the wave at the current phase, then
 * moves the phase on by one step, so it must be called once per sample, in order.
 */
#pragma once
#include <cmath>
#include <numbers>

namespace velkrin::content {

/// A phase-accumulating oscillator. Saw and square are band-limited with polyBLEP so high
/// notes stay clean.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };

    explicit Oscillator(Wave wave = Wave::Sine, float phase = 0) : wave_(wave), phase_(phase) {}

    /// One sample at `frequency` Hz (the frequency may change every sample).
    float next(float frequency, float sampleRate) {
        const float dt = frequency / sampleRate;
        float out = 0;
        switch (wave_) {
            case Wave::Sine:
                out = std::sin(2 * std::numbers::pi_v<float> * phase_);
                break;
            case Wave::Triangle:
                out = 4 * std::fabs(phase_ - 0.5f) - 1;
                break;
            case Wave::Saw:
                out = 2 * phase_ - 1 - blep(phase_, dt);
                break;
            case Wave::Square:
                // The wave rises at phase 0 and falls at 0.5, so the second correction reads the
                // phase half a cycle on.
                out = (phase_ < 0.5f ? 1.0f : -1.0f) + blep(phase_, dt) -
                      blep(std::fmod(phase_ + 0.5f, 1.0f), dt);
                break;
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return out;
    }

private:
    // Smooths a jump at phase 0 over one step on either side. There the raw saw is -1 and this
    // returns -1, so the difference is 0, the middle of the jump.
    static float blep(float t, float dt) {
        if (dt <= 0) return 0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1;
        }
        if (t > 1 - dt) {
            t = (t - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }

    Wave wave_;
    float phase_;
};

}  // namespace velkrin::content
