// Menu and HUD sounds, and the low-health heartbeat.
#include <cmath>
#include <numbers>

#include "content/sound/Envelope.h"
#include "content/sound/Noise.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A sine with its octave at 0.3, struck in 1 ms. The sum can pass 1, so callers level it
// afterwards, through `finish` or `tickLoop`.
SoundBuffer blip(float seconds, float hz, float decay) {
    SoundBuffer out(seconds);
    out.add(0, seconds, [&](float t) {
        return (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t)) *
               Envelope::percussive(t, 0.001f, decay);
    });
    return out;
}

// Reverb goes before the levelling, so `peak` holds for the finished sound. The fades are only 1
// and 5 ms long, to keep short clicks crisp.
SoundBuffer finish(SoundBuffer sound, float peak, float room = 0) {
    if (room > 0) sound.reverb(0.6f, 0.6f, 0.4f, room);
    sound.normalize(peak);
    sound.fadeEdges(0.001f, 0.005f);
    return sound;
}

/// A loop of `perSecond` ticks made by `tick`, slightly uneven when `jitter` is set.
template <class Tick>
SoundBuffer tickLoop(float seconds, float perSecond, float jitter, uint32_t seed, Tick tick) {
    SoundBuffer out(seconds);
    Noise timing(seed);
    // Rounds down: 1.6 s at 11 a second is 17.6, so 17 ticks are laid.
    const int count = static_cast<int>(seconds * perSecond);
    for (int i = 0; i < count; ++i) {
        // The shift is a fraction of the gap between ticks: jitter 0.6 moves one by at most 0.18
        // of a gap, about 16 ms at 11 a second, so ticks cannot change places.
        float at = (static_cast<float>(i) + jitter * timing.range(-0.3f, 0.3f)) / perSecond;
        // The clamp is for the first tick, which jitter can push before the start. Jitter also
        // sets the quietest tick: 0.6 lets the gain drop to 0.4.
        out.mix(tick(i), std::max(0.0f, at), timing.range(1 - jitter, 1.0f));
    }
    out.normalize(0.6f);
    return out;
}

// Two rising noise sweeps with different seeds, one to each side and 10 ms apart, so the sides are
// not copies of each other and the sound is wide.
SoundBuffer swipe() {
    SoundBuffer out(0.4f, 2);
    out.mix(noiseHit(0.4f, Filter::Mode::BandPass, 500, 4000, 0.12f, 0.08f, 81, 1.2f), 0, 1, -0.5f);
    out.mix(noiseHit(0.4f, Filter::Mode::BandPass, 450, 3500, 0.14f, 0.08f, 82, 1.2f), 0.01f, 1,
            0.5f);
    return finish(std::move(out), 0.5f);
}

// The second ring follows 60 ms later on the other side. Partials such as 3.01 and 4.2 are off the
// whole multiples, which gives the first a metallic edge; thump and noise burst mark the hit
// itself.
SoundBuffer headShotSting() {
    SoundBuffer out(1.2f, 2);
    out.mix(ping(1.0f, noteHz(88), {1.0f, 2.0f, 3.01f, 4.2f}, 0.25f), 0, 0.7f, -0.2f);
    out.mix(ping(1.0f, noteHz(95), {1.0f, 2.0f, 3.0f}, 0.2f), 0.06f, 0.5f, 0.2f);
    out.mix(thump(0.4f, 180, 60, 0.1f), 0, 0.8f);
    out.mix(noiseHit(0.05f, Filter::Mode::HighPass, 4000, 2000, 0.0005f, 0.01f, 83), 0, 0.4f);
    return finish(std::move(out), 0.8f, 0.35f);
}

/// A prize on the fortune wheel: four rising notes in a small room.
SoundBuffer winChime() {
    SoundBuffer out(1.4f, 2);
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        float step = static_cast<float>(i);
        // Notes start 0.09 s apart and move across the stereo field, from -0.3 to 0.3. The last
        // ends at 1.17 s of 1.4, leaving room for the reverb.
        out.mix(ping(0.9f, noteHz(notes[i]), {1.0f, 2.0f, 3.0f}, 0.22f), 0.09f * step, 0.6f,
                -0.3f + 0.2f * step);
    }
    return finish(std::move(out), 0.7f, 0.3f);
}

/// A lost mission: three falling minor notes over a low drum.
SoundBuffer loseSting() {
    SoundBuffer out(1.8f, 2);
    const float notes[] = {67, 63, 58};
    for (int i = 0; i < 3; ++i) {
        float step = static_cast<float>(i);
        out.mix(ping(1.1f, noteHz(notes[i]), {1.0f, 2.0f, 2.97f}, 0.35f), 0.22f * step, 0.6f,
                0.2f - 0.2f * step);
    }
    // Falls together with the third note, which also starts at 0.44 s.
    out.mix(thump(0.8f, 90, 40, 0.3f), 0.44f, 0.9f);
    return finish(std::move(out), 0.7f, 0.35f);
}

// The second, softer beat ends at 0.52 s, so 0.28 s of silence is left before the loop begins
// again; changing the buffer length changes the pulse rate.
SoundBuffer heartbeat() {
    SoundBuffer out(0.8f);  // 75 beats a minute when looped
    out.mix(thump(0.3f, 70, 42, 0.07f), 0.0f, 1.0f);
    out.mix(thump(0.3f, 60, 38, 0.09f), 0.22f, 0.75f);
    SoundBuffer soft = noiseHit(0.3f, Filter::Mode::LowPass, 200, 80, 0.01f, 0.05f, 84);
    out.mix(soft, 0, 0.3f);
    out.normalize(0.85f);
    return out;
}

}  // namespace

// Renders the clips and files them under the names other code asks for, so a renamed clip must be
// renamed there too. The click is a short tone with a 10 ms noise tick on top for its attack.
void addInterfaceSounds(SoundLibrary& library) {
    SoundBuffer click(0.08f);
    click.mix(blip(0.08f, 1400, 0.012f), 0);
    click.mix(noiseHit(0.01f, Filter::Mode::HighPass, 5000, 3000, 0.0003f, 0.002f, 85), 0, 0.3f);
    library.add("ui.click", finish(std::move(click), 0.5f));
    // No jitter, so the 20 ticks are evenly spaced. Their number is even, so the switch between
    // 2600 and 2200 Hz carries on across the loop point.
    library.add("ui.count", tickLoop(1.0f, 20, 0, 86, [](int i) {
                    return blip(0.03f, i % 2 ? 2200.0f : 2600.0f, 0.005f);
                }));
    // Pitch runs through five steps, 900 to 1420, and each key has its own seed, so neighbouring
    // keystrokes differ.
    library.add("ui.type", tickLoop(1.6f, 11, 0.6f, 87, [](int i) {
                    return clack(900 + static_cast<float>(i % 5) * 130, 0.006f,
                                 88 + static_cast<uint32_t>(i));
                }));
    library.add("ui.swipe", swipe());
    library.add("ui.headshot", headShotSting());
    library.add("ui.peg", finish(clack(1900, 0.004f, 89), 0.45f));
    library.add("ui.win", winChime());
    library.add("ui.lose", loseSting());
    library.add("heartbeat", heartbeat());
}

}  // namespace velkrin::content
