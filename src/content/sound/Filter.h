#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkrin::content {

/// A state-variable filter (trapezoidal, stable under fast cutoff sweeps) giving low-pass,
/// band-pass and high-pass from one state. The coefficients are worked out again only when
/// the cutoff changes.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    explicit Filter(Mode mode = Mode::LowPass, float resonance = 0.7f)
        : mode_(mode), damping_(1.0f / std::max(resonance, 0.1f)) {}

    float process(float in, float cutoff, float sampleRate) {
        if (cutoff != cutoff_) tune(cutoff, sampleRate);
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode_) {
            case Mode::LowPass:
                return v2;
            case Mode::BandPass:
                return v1;
            case Mode::HighPass:
                return in - damping_ * v1 - v2;
        }
        return v2;
    }

private:
    void tune(float cutoff, float sampleRate) {
        cutoff_ = cutoff;
        cutoff = std::clamp(cutoff, 10.0f, sampleRate * 0.45f);
        g_ = std::tan(std::numbers::pi_v<float> * cutoff / sampleRate);
        a1_ = 1 / (1 + g_ * (g_ + damping_));
    }

    Mode mode_;
    float damping_;
    float ic1_ = 0, ic2_ = 0;
    float cutoff_ = -1;
    float g_ = 0, a1_ = 0;
};

}  // namespace velkrin::content
