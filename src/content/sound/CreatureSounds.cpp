// Zombies, the dog and the car.
#include <cmath>
#include <numbers>

#include "content/sound/Envelope.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

// The order matters. Levelling to 1 first makes `drive` bite equally hard whatever the layers
// summed to; the second levelling sets `peak` after saturation and reverb have changed the
// loudness. The fades come last, 3 ms in and 50 ms out, so the clip does not start or stop with a
// click. A `drive` of 0 skips the saturation.
SoundBuffer finish(SoundBuffer sound, float drive, float room, float peak = 0.85f) {
    sound.normalize(1);
    if (drive > 0) saturate(sound, drive);
    sound.reverb(0.8f, 0.7f, 0.5f, room);
    sound.normalize(peak);
    sound.fadeEdges(0.003f, 0.05f);
    return sound;
}

// Room and peak are the same for each zombie, so the voices differ only in shape and drive.
SoundBuffer zombie(const VoiceShape& shape, float drive) {
    return finish(voice(shape), drive, 0.25f);
}

// Two woofs start at 0.02 and 0.30 s, the second at 0.85 of the loudness and with its own seed.
// The last ends at 0.46 s, which leaves the rest of the 0.7 s for the echo.
SoundBuffer bark() {
    SoundBuffer out(0.7f);
    for (int i = 0; i < 2; ++i) {
        VoiceShape woof{0.16f, 520,  260,    1100,  2100,
                        0.25f, 0.5f, 0.008f, 0.08f, 401 + static_cast<uint32_t>(i)};
        out.mix(voice(woof), 0.02f + 0.28f * static_cast<float>(i),
                1 - 0.15f * static_cast<float>(i));
    }
    return finish(std::move(out), 1.5f, 0.2f);
}

// The snap comes first, then a burst of noise at 0.03 s and a snarl from 0.05 to 0.50 s, so the
// jaws are heard before the throat.
SoundBuffer bite() {
    SoundBuffer out(0.6f);
    out.mix(clack(700, 0.012f, 411), 0.0f, 1.0f);  // jaws snapping shut
    out.mix(noiseHit(0.4f, Filter::Mode::BandPass, 1800, 600, 0.01f, 0.08f, 412, 2), 0.03f, 0.6f);
    out.mix(voice({0.45f, 150, 120, 450, 900, 0.9f, 0.4f, 0.02f, 0.15f, 413}), 0.05f, 0.7f);
    return finish(std::move(out), 1.8f, 0.15f);
}

// Oscillators and filter carry state from sample to sample, so they live outside the lambda. The
// two notes, 392 and 494 Hz, lie about a major third apart.
SoundBuffer horn() {
    SoundBuffer out(0.9f);
    Oscillator low(Oscillator::Wave::Square), high(Oscillator::Wave::Square);
    Filter tone(Filter::Mode::LowPass, 1.2f);
    out.add(0, 0.9f, [&](float t) {
        float v = low.next(392, SoundBuffer::kRateF) + 0.8f * high.next(494, SoundBuffer::kRateF);
        // The note is let go at 0.75 s and silent by 0.83 s, inside the 0.9 s buffer.
        return tone.process(v, 2400, SoundBuffer::kRateF) *
               Envelope::adsr(t, 0.01f, 0.1f, 0.9f, 0.08f, 0.75f);
    });
    return finish(std::move(out), 1.4f, 0.3f, 0.7f);
}

// Layers start in the order of a collision: impact at 0, glass at 0.03 s, a second metal ring at
// 0.12 s, debris at 0.2 s. The last dry layer ends at 1.53 s, leaving almost half a second for the
// reverb.
SoundBuffer crash() {
    SoundBuffer out(2.0f, 2);
    out.mix(thump(0.8f, 120, 40, 0.15f), 0, 1.2f);
    out.mix(noiseHit(1.5f, Filter::Mode::LowPass, 5000, 300, 0.002f, 0.25f, 421), 0, 1.0f, -0.3f);
    out.mix(ping(1.4f, 230, {1.0f, 2.31f, 3.7f, 5.9f}, 0.3f), 0.01f, 0.5f, 0.3f);  // bodywork
    out.mix(ping(1.0f, 380, {1.0f, 2.76f, 4.4f}, 0.2f), 0.12f, 0.3f, -0.2f);
    out.mix(grains(1.5f, 50, 5200, 0.012f, 422, 1.8f), 0.03f, 0.5f, 0.4f);  // glass
    out.mix(grains(1.2f, 30, 1600, 0.01f, 423, 2.2f), 0.2f, 0.4f, -0.4f);   // debris
    return finish(std::move(out), 1.6f, 0.3f, 0.95f);
}

}  // namespace

void addCreatureSounds(SoundLibrary& library) {
    // Each voice in the order of `VoiceShape`'s fields.
    library.add("zombie.groan.1",
                zombie({1.6f, 95, 80, 520, 900, 0.45f, 0.25f, 0.15f, 0.5f, 301}, 1.6f));
    // Pitch climbs from 80 to 95 here, while the other two groans fall, which keeps the three
    // apart.
    library.add("zombie.groan.2",
                zombie({1.9f, 80, 95, 450, 780, 0.55f, 0.3f, 0.25f, 0.6f, 302}, 1.8f));
    library.add("zombie.groan.3",
                zombie({1.4f, 110, 75, 600, 1050, 0.4f, 0.2f, 0.1f, 0.6f, 303}, 1.5f));
    // Rising pitch and the strongest drive of the zombie voices set the attack off from the
    // groans.
    library.add("zombie.attack",
                zombie({0.8f, 130, 180, 750, 1400, 0.7f, 0.45f, 0.03f, 0.25f, 304}, 2.6f));
    library.add("zombie.hurt",
                zombie({0.4f, 170, 110, 700, 1200, 0.5f, 0.35f, 0.01f, 0.15f, 305}, 2.0f));
    // Sinks from 120 to 48 over two seconds, the longest of the zombie voices.
    library.add("zombie.death",
                zombie({2.0f, 120, 48, 560, 880, 0.6f, 0.3f, 0.03f, 0.9f, 306}, 1.8f));
    library.add("zombie.scream",
                zombie({1.3f, 330, 420, 1300, 2500, 0.6f, 0.5f, 0.05f, 0.4f, 307}, 2.4f));
    library.add("dog.bark", bark());
    // Calls `finish` directly, since `zombie` would fix the room at 0.25.
    library.add("dog.growl", finish(voice({1.4f, 85, 80, 380, 760, 0.9f, 0.35f, 0.15f, 0.3f, 402}),
                                    2.0f, 0.15f));
    library.add("dog.bite", bite());
    library.add("car.horn", horn());
    library.add("car.crash", crash());
}

}  // namespace velkrin::content
