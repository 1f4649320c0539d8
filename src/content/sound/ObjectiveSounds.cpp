// The sounds of the mission's objectives and props: the bomb's ticking and its defusing,
// the mine's arming beep, a crate splintering, an apple dropping, a computer shorting out.
#include <cmath>
#include <numbers>

#include "content/sound/Envelope.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

SoundBuffer finish(SoundBuffer sound, float peak, float room = 0) {
    if (room > 0) sound.reverb(0.5f, 0.55f, 0.5f, room);
    sound.normalize(peak);
    sound.fadeEdges(0.001f, 0.01f);
    return sound;
}

SoundBuffer tone(float seconds, float hz, float decay) {
    SoundBuffer out(seconds);
    out.add(0, seconds, [&](float t) {
        float square = std::sin(kTwoPi * hz * t) > 0 ? 1.0f : -1.0f;
        return (0.6f * std::sin(kTwoPi * hz * t) + 0.25f * square) *
               Envelope::percussive(t, 0.001f, decay);
    });
    return out;
}

/// One second of a clock-work tick with an electronic chirp on the beat: it loops.
SoundBuffer bombTick() {
    SoundBuffer out(1.0f);
    out.mix(clack(1.4f, 0.01f, 901), 0, 0.8f);
    out.mix(clack(1.1f, 0.01f, 902), 0.5f, 0.5f);
    out.mix(tone(0.08f, 2200, 0.02f), 0, 0.35f);
    return finish(std::move(out), 0.7f);
}

/// Wires cut, a falling three-note chime: safe.
SoundBuffer bombDefused() {
    SoundBuffer out(1.1f);
    out.mix(clack(0.8f, 0.02f, 903), 0, 0.8f);
    for (int i = 0; i < 3; ++i)
        out.mix(tone(0.35f, noteHz(84.0f - 5.0f * static_cast<float>(i)), 0.12f),
                0.15f + 0.18f * static_cast<float>(i), 0.6f);
    return finish(std::move(out), 0.8f, 0.15f);
}

SoundBuffer mineBeep() {
    SoundBuffer out(0.3f);
    out.mix(tone(0.12f, 2600, 0.05f), 0);
    out.mix(tone(0.12f, 2600, 0.05f), 0.14f);
    return finish(std::move(out), 0.85f);
}

SoundBuffer crateBreak() {
    SoundBuffer out(0.9f);
    out.mix(noiseHit(0.25f, Filter::Mode::BandPass, 1600, 500, 0.0005f, 0.04f, 904, 2), 0);
    out.mix(ping(0.4f, 190, {1.0f, 2.4f, 3.9f}, 0.06f), 0, 0.5f);
    out.mix(grains(0.7f, 30, 2200, 0.008f, 905, 2.0f), 0.02f, 0.6f);  // splinters
    out.mix(thump(0.3f, 120, 55, 0.05f), 0, 0.4f);
    return finish(std::move(out), 0.9f, 0.15f);
}

SoundBuffer appleDrop() {
    SoundBuffer out(0.4f);
    out.mix(thump(0.2f, 220, 90, 0.03f), 0, 0.8f);
    out.mix(noiseHit(0.1f, Filter::Mode::LowPass, 1500, 400, 0.001f, 0.015f, 906), 0, 0.4f);
    out.mix(thump(0.15f, 180, 80, 0.02f), 0.16f, 0.35f);  // a bounce
    return finish(std::move(out), 0.8f);
}

/// Sparks crackling and a power-down whine.
SoundBuffer computerShort() {
    SoundBuffer out(1.2f);
    out.mix(grains(0.6f, 40, 6000, 0.004f, 907, 1.2f), 0, 0.8f);
    out.add(0.1f, 1.0f, [](float t) {
        float hz = 900 * std::exp(-3 * t) + 60;
        return 0.35f * std::sin(kTwoPi * hz * t) * Envelope::percussive(t, 0.01f, 0.3f);
    });
    return finish(std::move(out), 0.8f, 0.1f);
}

}  // namespace

void addObjectiveSounds(SoundLibrary& library) {
    library.add("bomb.tick", bombTick());
    library.add("bomb.defused", bombDefused());
    library.add("mine.beep", mineBeep());
    library.add("crate.break", crateBreak());
    library.add("apple.drop", appleDrop());
    library.add("computer.short", computerShort());
}

}  // namespace velkrin::content
