// The level beds under the mission music: distant sirens, a fire, dripping water, a hum.
// Each is a seamless loop whose cycles divide its length.
#include <cmath>
#include <numbers>

#include "content/sound/Filter.h"
#include "content/sound/Noise.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

constexpr float kRate = SoundBuffer::kRateF;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kFade = 1;  // the overlap that crossfades each loop into its start

/// Two sirens far off, wailing out of step, through the haze of the town.
SoundBuffer sirens() {
    constexpr float kLength = 12;
    SoundBuffer out(kLength + kFade);
    const struct { float period, low, high, level; } wails[] = {{4, 620, 940, 1}, {6, 540, 800, 0.6f}};
    for (const auto& w : wails) {
        float phase = 0;
        out.add(0, out.seconds(), [&](float t) {
            float sweep = 0.5f - 0.5f * std::cos(kTwoPi * t / w.period);
            phase += kTwoPi * (w.low + (w.high - w.low) * sweep) / kRate;
            return w.level * (std::sin(phase) + 0.25f * std::sin(3 * phase));
        });
    }
    Filter distance(Filter::Mode::LowPass, 0.6f);
    for (int i = 0; i < out.framesToMake(); ++i) out.at(i) = distance.process(out.at(i), 1100, kRate);
    out.reverb(0.9f, 0.7f, 0.6f, 0.5f);
    out.crossfadeLoop(kLength);
    out.normalize(0.22f);
    return out;
}

/// A fire close by: a low roar with crackles.
SoundBuffer fire() {
    constexpr float kLength = 8;
    SoundBuffer out(kLength + kFade);
    Noise noise(1201);
    Filter roar(Filter::Mode::LowPass, 0.8f);
    for (int i = 0; i < out.framesToMake(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float breathe = 0.8f + 0.2f * std::sin(kTwoPi * t / 4);
        out.at(i) = roar.process(noise.next(), 260, kRate) * breathe;
    }
    out.mix(grains(out.seconds(), 260, 3500, 0.004f, 1202, 1.5f), 0, 0.6f);
    out.crossfadeLoop(kLength);
    out.normalize(0.3f);
    return out;
}

/// Water dripping in a large cold hall.
SoundBuffer drip() {
    constexpr float kLength = 6;
    SoundBuffer out(kLength + kFade);
    Noise timing(1301);
    for (int i = 0; i < 9; ++i) {
        float at = (static_cast<float>(i) + timing.range(0, 0.6f)) * kLength / 9;
        out.mix(ping(0.25f, timing.range(1300, 2100), {1.0f, 2.3f}, 0.03f), at,
                timing.range(0.4f, 1));
    }
    out.reverb(0.95f, 0.75f, 0.3f, 0.7f);
    out.crossfadeLoop(kLength);
    out.normalize(0.25f);
    return out;
}

/// The mains hum and the buzz of strip lights in a laboratory.
SoundBuffer hum() {
    constexpr float kLength = 4;
    SoundBuffer out(kLength + kFade);
    out.add(0, out.seconds(), [](float t) {
        return std::sin(kTwoPi * 60 * t) + 0.5f * std::sin(kTwoPi * 120 * t) +
               0.2f * std::sin(kTwoPi * 180 * t) * (0.8f + 0.2f * std::sin(kTwoPi * t / 2));
    });
    Noise noise(1401);
    Filter buzz(Filter::Mode::BandPass, 2);
    for (int i = 0; i < out.framesToMake(); ++i) out.at(i) += 0.08f * buzz.process(noise.next(), 3600, kRate);
    out.crossfadeLoop(kLength);
    out.normalize(0.2f);
    return out;
}

}  // namespace

void addLevelAmbience(SoundLibrary& library) {
    library.add("ambient.sirens", sirens());
    library.add("ambient.fire", fire());
    library.add("ambient.drip", drip());
    library.add("ambient.hum", hum());
}

}  // namespace velkrin::content
