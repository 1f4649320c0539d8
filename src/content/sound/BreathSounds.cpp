#include "content/sound/BreathSounds.h"

#include <cmath>

#include "content/sound/Filter.h"
#include "content/sound/Noise.h"
#include "content/sound/SoundBuffer.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {

namespace {

/// One breath: band-passed noise whose loudness rises over `attack` and falls away, the
/// band sweeping from `fromHz` to `toHz` (an inhale rises, an exhale falls).
void breath(SoundBuffer& out, float start, float length, float attack, float fromHz, float toHz,
            float gain, uint32_t seed) {
    Noise noise(seed);
    Filter band(Filter::Mode::BandPass, 1.6f);
    Filter body(Filter::Mode::LowPass);
    out.add(start, length, [&](float t) {
        float rise = std::min(1.0f, t / attack);
        float fall = std::exp(-3.0f * std::max(0.0f, t - attack) / (length - attack));
        float hz = fromHz + (toHz - fromHz) * (t / length);
        float n = noise.next();
        return gain * rise * fall *
               (band.process(n, hz, SoundBuffer::kRateF) +
                0.3f * body.process(n, hz * 0.4f, SoundBuffer::kRateF));
    });
}

/// A breath clip `seconds` long, its breaths laid in by `lay`, scaled to `peak`.
template <class Lay>
ClipRef breathClip(const char* name, float seconds, float peak, Lay lay) {
    return SoundLibrary::madeApart(name, 0, seconds, [&] {
        SoundBuffer b(seconds);
        lay(b);
        b.normalize(peak);
        b.fadeEdges();
        return b;
    });
}

BreathSounds make() {
    BreathSounds s;
    s.jump = breathClip("player.jump", 0.3f, 0.35f,
                        [](SoundBuffer& b) { breath(b, 0, 0.28f, 0.03f, 900, 600, 1, 11); });
    s.catchBreath = breathClip("player.catchBreath", 2.4f, 0.4f, [](SoundBuffer& b) {
        for (int i = 0; i < 4; ++i) {
            float at = static_cast<float>(i) * 0.6f;
            breath(b, at, 0.25f, 0.08f, 700, 1100, 1, 20 + static_cast<uint32_t>(i));  // in
            breath(b, at + 0.27f, 0.3f, 0.04f, 1000, 650, 1.2f, 40 + static_cast<uint32_t>(i));
        }
    });
    s.gasp = breathClip("player.gasp", 1.1f, 0.5f, [](SoundBuffer& b) {
        breath(b, 0, 0.45f, 0.05f, 600, 1800, 1.4f, 7);     // the sharp intake
        breath(b, 0.55f, 0.5f, 0.06f, 1100, 600, 0.9f, 8);  // and out
    });
    return s;
}

}  // namespace

const BreathSounds& breathSounds() {
    static const BreathSounds sounds = make();
    return sounds;
}

}  // namespace velkrin::content
