/*
 * Builds short mono effects from sines, seeded noise and filters. noiseHit and ping are shared
 * building blocks: clack layers one of each, while grains scatters many small noiseHit bursts. The
 * thump and voice callbacks carry phase or filter state from sample to sample, so they rely on
 * SoundBuffer::add calling them once per frame in order. Each call seeds its own Noise, so equal
 * arguments repeat the same random values.
 */
#include "content/sound/Recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/Envelope.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"

namespace velkrin::content::recipes {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRate = SoundBuffer::kRateF;
constexpr int kRetune = 16;  // samples between filter sweeps' steps

// Moves by equal ratios, so 110 to 90 passes about 99.5 halfway, and holds `to` once t reaches
// `seconds`. `from` must not be zero and both ends need the same sign.
float glide(float from, float to, float t, float seconds) {
    return from * std::pow(to / from, std::min(1.0f, t / seconds));
}

}  // namespace

// Twelve notes double the frequency: 84 is 15 above 69, giving 440 * 2^1.25, about 1046.5 Hz.
float noteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12);
}

SoundBuffer noiseHit(float seconds, Filter::Mode mode, float cutoffFrom, float cutoffTo,
                     float attack, float decay, uint32_t seed, float resonance) {
    SoundBuffer out(seconds);
    Noise noise(seed);
    Filter filter(mode, resonance);
    // At least one frame, so the ramp never divides by zero and the first sample is silent.
    const int attackFrames = std::max(1, static_cast<int>(attack * kRate));
    const float fall = std::exp(-1 / (decay * kRate));
    // The ratio for one retune step: 0.25 s is 12000 frames or 750 steps, so 1600 to 500 Hz
    // multiplies the cutoff by about 0.9984 each time.
    const float sweep = std::pow(cutoffTo / cutoffFrom, kRetune / (seconds * kRate));
    float cutoff = cutoffFrom, level = 1;
    for (int i = 0; i < out.framesToMake(); ++i) {
        if (i % kRetune == 0 && i > 0) cutoff *= sweep;
        // `level` shrinks only after the attack, so the decay starts from full level.
        float env = i < attackFrames ? static_cast<float>(i) / attackFrames : (level *= fall);
        out.at(i) = filter.process(noise.next(), cutoff, kRate) * env;
    }
    return out;
}

SoundBuffer thump(float seconds, float from, float to, float decay) {
    SoundBuffer out(seconds);
    float phase = 0;
    out.add(0, seconds, [&](float t) {
        float f = to + (from - to) * std::exp(-t / (decay * 0.35f));
        // Summing cycles keeps the wave continuous while f changes; computing sin from f * t would
        // bend the pitch wrongly.
        phase += f / kRate;
        return std::sin(kTwoPi * phase) * Envelope::percussive(t, 0.002f, decay);
    });
    return out;
}

SoundBuffer ping(float seconds, float base, std::initializer_list<float> ratios, float decay) {
    SoundBuffer out(seconds);
    float level = 1;
    for (float ratio : ratios) {
        // A rotating phasor gives the sine without calling sin for every sample.
        const float w = kTwoPi * std::min(base * ratio, kRate * 0.45f) / kRate;
        const float c = std::cos(w), sn = std::sin(w);
        // A partial at ratio 4 dies twice as fast as one at ratio 1.
        const float fall = std::exp(-std::sqrt(ratio) / (decay * kRate));
        float x = level, y = 0;
        for (int i = 0; i < out.framesToMake(); ++i) {
            // The new x waits in nx because the next line still needs the old one.
            const float nx = (x * c - y * sn) * fall;
            y = (y * c + x * sn) * fall;
            x = nx;
            out.at(i) += y;
        }
        level *= 0.7f;
    }
    return out;
}

SoundBuffer grains(float seconds, int count, float cutoff, float grainLength, uint32_t seed,
                   float spreadPower) {
    SoundBuffer out(seconds);
    Noise placement(seed * 7919u + 1);
    for (int i = 0; i < count; ++i) {
        // A power above 1 crowds grains towards the start: a draw of 0.5 squared lands a quarter
        // of the way in. Subtracting grainLength keeps the whole grain inside the buffer.
        const float at = std::pow(placement.range(0, 1), spreadPower) * (seconds - grainLength);
        const float gain = placement.range(0.3f, 1.0f);
        SoundBuffer grain = noiseHit(grainLength, Filter::Mode::BandPass,
                                     cutoff * placement.range(0.7f, 1.4f), cutoff * 0.8f, 0.0005f,
                                     grainLength * 0.25f, seed + static_cast<uint32_t>(i) * 31u, 2);
        out.mix(grain, at, gain);
    }
    return out;
}

SoundBuffer clack(float pitch, float decay, uint32_t seed) {
    SoundBuffer out = noiseHit(decay * 6, Filter::Mode::BandPass, pitch * 3, pitch * 2, 0.0003f,
                               decay, seed, 1.5f);
    out.mix(ping(decay * 6, pitch, {1.0f, 2.41f, 3.93f}, decay * 1.5f), 0, 0.25f);
    return out;
}

SoundBuffer voice(const VoiceShape& s) {
    SoundBuffer out(s.seconds);
    Oscillator buzz(Oscillator::Wave::Saw);
    Noise noise(s.seed);
    Noise jitter(s.seed * 31u + 7);
    Filter formant1(Filter::Mode::BandPass, 4);
    Filter formant2(Filter::Mode::BandPass, 5);
    Filter breathTone(Filter::Mode::BandPass, 1);
    float wobble = 0;
    out.add(0, s.seconds, [&](float t) {
        // Smooths the noise over about 500 samples, some 10 ms, so pitch and rattle drift instead
        // of hissing.
        wobble += (jitter.next() - wobble) * 0.002f;
        const float rattle = 1 + s.roughness * 0.6f * std::sin(kTwoPi * 28 * t + 3 * wobble);
        const float pitch = glide(s.pitchFrom, s.pitchTo, t, s.seconds) *
                            (1 + s.roughness * 0.15f * wobble + 0.02f * std::sin(kTwoPi * 5 * t));
        const float source = buzz.next(pitch, kRate) * rattle;
        // The formants sway by up to 15 percent, in steps held for 2 ms.
        const float open = 1 + 0.15f * std::sin(kTwoPi * 1.3f * std::floor(t * 500) / 500);
        float v = formant1.process(source, s.formant1 * open, kRate) +
                  0.6f * formant2.process(source, s.formant2 * open, kRate);
        v += s.breath * breathTone.process(noise.next(), s.formant2 * 1.5f, kRate);
        return v * Envelope::adsr(t, s.attack, 0.3f, 0.8f, s.release, s.seconds - s.release);
    });
    return out;
}

void saturate(SoundBuffer& buffer, float drive) {
    // Keeps a full-scale sample at 1 while quieter ones are raised. `drive` must not be zero,
    // since tanh(0) is 0.
    const float compensation = 1 / std::tanh(drive);
    for (int i = 0; i < buffer.framesToMake(); ++i)
        for (int c = 0; c < buffer.channels(); ++c)
            buffer.at(i, c) = std::tanh(drive * buffer.at(i, c)) * compensation;
}

}  // namespace velkrin::content::recipes
