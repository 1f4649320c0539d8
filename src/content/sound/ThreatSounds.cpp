// The bomber's beep, the screamer's shriek and the zombie car's engine.
#include <cmath>

#include "content/sound/Envelope.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

/// A short electronic chirp, the kind a cheap timer makes.
SoundBuffer beep() {
    SoundBuffer out(0.09f);
    Oscillator tone(Oscillator::Wave::Square);
    Filter soften(Filter::Mode::LowPass, 0.9f);
    out.add(0, 0.09f, [&](float t) {
        float v = tone.next(2300, SoundBuffer::kRateF);
        return soften.process(v, 6000, SoundBuffer::kRateF) *
               Envelope::adsr(t, 0.002f, 0.01f, 0.8f, 0.03f, 0.08f);
    });
    out.normalize(0.7f);
    out.fadeEdges(0.002f, 0.01f);
    return out;
}

/// Two torn, rising throat voices over each other: a long shriek that cracks at its top.
SoundBuffer shriek() {
    SoundBuffer out(2.2f);
    out.mix(voice({2.0f, 420, 780, 1500, 3100, 0.85f, 0.55f, 0.04f, 0.5f, 501}), 0, 1.0f);
    out.mix(voice({1.8f, 560, 980, 1900, 3600, 0.95f, 0.7f, 0.02f, 0.6f, 502}), 0.12f, 0.7f);
    out.normalize(1);
    saturate(out, 3.2f);
    out.reverb(0.7f, 0.6f, 0.4f, 0.3f);
    out.normalize(0.95f);
    out.fadeEdges(0.004f, 0.08f);
    return out;
}

/// A rough idling engine: a low saw pulsing at the firing rate, looped without a seam.
SoundBuffer engine() {
    constexpr float kLoop = 2.0f;
    SoundBuffer out(kLoop + 0.2f);
    Oscillator crank(Oscillator::Wave::Saw), firing(Oscillator::Wave::Sine);
    Filter muffle(Filter::Mode::LowPass, 1.1f);
    out.add(0, kLoop + 0.2f, [&](float) {
        float pulse = 0.6f + 0.4f * firing.next(24, SoundBuffer::kRateF);
        float v = crank.next(48, SoundBuffer::kRateF) * pulse;
        return muffle.process(v, 420, SoundBuffer::kRateF);
    });
    out.mix(noiseHit(kLoop + 0.2f, Filter::Mode::LowPass, 900, 700, 0.01f, 20, 511), 0, 0.25f);
    out.crossfadeLoop(kLoop);
    out.normalize(0.6f);
    return out;
}

}  // namespace

void addThreatSounds(SoundLibrary& library) {
    library.add("bomber.beep", beep());
    library.add("screamer.shriek", shriek());
    library.add("car.engine", engine());
}

}  // namespace velkrin::content
