/*
 * Feeds each sample through four damped echoes side by side, averages them, then smears the result
 * through two all-passes in turn; the delay lines carry the tail from call to call.
 */
#include "content/sound/Reverb.h"

#include <algorithm>

namespace velkrin::content {
namespace {

// Mutually prime delay lengths at 48 kHz (the classic room tunings, scaled up).
constexpr std::array<int, 4> kCombLengths{1687, 1801, 1949, 2053};
constexpr std::array<int, 2> kAllPassLengths{556, 441};

}  // namespace

Reverb::Reverb(float size, float feedback, float damping, int spread)
    : feedback_(feedback), damping_(damping) {
    for (size_t i = 0; i < combs_.size(); ++i)
        combs_[i].line.assign(static_cast<size_t>(std::max(1.0f, kCombLengths[i] * size)) + spread,
                              0);
    for (size_t i = 0; i < allPasses_.size(); ++i)
        allPasses_[i].line.assign(static_cast<size_t>(kAllPassLengths[i] + spread / 2), 0);
}

float Reverb::process(float in) {
    float out = 0;
    for (Comb& c : combs_) {
        float delayed = c.line[c.at];
        // A low-pass inside the feedback path, so high frequencies lose more on every round and
        // the tail darkens.
        c.store = delayed * (1 - damping_) + c.store * damping_;
        c.line[c.at] = in + c.store * feedback_;
        if (++c.at == c.line.size()) c.at = 0;
        out += delayed;
    }
    out *= 0.25f;
    for (AllPass& a : allPasses_) {
        float delayed = a.line[a.at];
        a.line[a.at] = out + delayed * 0.5f;
        if (++a.at == a.line.size()) a.at = 0;
        out = delayed - out * 0.5f;
    }
    return out;
}

}  // namespace velkrin::content
