// The two music loops and the ambient wind, written as short scores for a few instruments.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "content/sound/Envelope.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

constexpr float kRate = SoundBuffer::kRateF;
constexpr float kTail = 3.0f;  // rendered past the loop, then folded back onto its start

/// A chord of MIDI notes, root first.
using Chord = std::vector<float>;

constexpr int kControl = 32;  // samples between updates of envelopes and filter sweeps

// Each note is rendered into the same mono buffer, overwriting the last, and mixed into the stereo
// result. The buffer runs 1.2 seconds past the chord because the envelope starts its 1-second
// release at `seconds`; with back-to-back bars one chord fades out under the next.
SoundBuffer pad(const Chord& chord, float seconds, float brightness) {
    const float length = seconds + 1.2f;
    SoundBuffer out(length, 2);
    SoundBuffer note(length);
    int voiceIndex = 0;
    for (float midi : chord) {
        // Two detuned saws through one filter; the notes alternate sides for width.
        Oscillator flat(Oscillator::Wave::Saw, 0.37f * static_cast<float>(voiceIndex));
        Oscillator sharp(Oscillator::Wave::Saw, 0.71f * static_cast<float>(voiceIndex));
        Filter tone(Filter::Mode::LowPass, 0.8f);
        const float hz = noteHz(midi);
        float env = 0, cutoff = brightness;
        for (int i = 0; i < note.framesToMake(); ++i) {
            // Sample 0 passes this test, so the starting values above are never heard. Between
            // updates the cutoff stays the same, and the filter then skips its costly tangent.
            if (i % kControl == 0) {
                const float t = static_cast<float>(i) / kRate;
                env = Envelope::adsr(t, 0.6f, 1.0f, 0.8f, 1.0f, seconds);
                cutoff =
                    brightness * (1 + 0.3f * std::sin(0.9f * t + static_cast<float>(voiceIndex)));
            }
            // Detuning by 0.4 percent each way makes the pair beat: a 220 Hz note gives 219.12 and
            // 220.88 Hz, a slow pulse of about 1.8 per second.
            const float v = flat.next(hz * 0.996f, kRate) + sharp.next(hz * 1.004f, kRate);
            note.at(i) = tone.process(v, cutoff, kRate) * env;
        }
        out.mix(note, 0, 0.5f, voiceIndex % 2 ? 0.5f : -0.5f);
        ++voiceIndex;
    }
    return out;
}

// The note lasts five decay times, by which point the level is down to e^-5, under one percent, so
// the cut at the end is hard to hear. The filter closes with the level, from near 5400 Hz at the
// start to about 2240 Hz after one decay time, which dulls the note as it fades.
SoundBuffer pluck(float midi, float decay, Oscillator::Wave wave) {
    SoundBuffer out(decay * 5);
    Oscillator osc(wave);
    Filter tone(Filter::Mode::LowPass, 1.0f);
    const float hz = noteHz(midi);
    const float fall = std::exp(-1 / (decay * kRate));
    float env = 1, cutoff = 0;
    for (int i = 0; i < out.framesToMake(); ++i) {
        env *= fall;
        if (i % kControl == 0) cutoff = 400 + 5000 * env;
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.003f * kRate));
        out.at(i) = tone.process(osc.next(hz, kRate), cutoff, kRate) * env * attack;
    }
    return out;
}

// The cutoff starts at 180 Hz, rises towards 1080 Hz within 5 ms and sinks back, which gives each
// note its bite. The release takes 0.1 seconds, so the extra 0.2 seconds hold all of it.
SoundBuffer bass(float midi, float length) {
    SoundBuffer out(length + 0.2f);
    Oscillator saw(Oscillator::Wave::Saw), sub(Oscillator::Wave::Sine);
    Filter tone(Filter::Mode::LowPass, 1.4f);
    const float hz = noteHz(midi);
    float env = 0, cutoff = 0;
    for (int i = 0; i < out.framesToMake(); ++i) {
        if (i % kControl == 0) {
            const float t = static_cast<float>(i) / kRate;
            env = Envelope::adsr(t, 0.005f, 0.08f, 0.6f, 0.1f, length);
            cutoff = 180 + 900 * Envelope::percussive(t, 0.005f, 0.07f);
        }
        const float v = 0.6f * saw.next(hz, kRate) + sub.next(hz, kRate);
        out.at(i) = tone.process(v, cutoff, kRate) * env;
    }
    return out;
}

SoundBuffer kick() {
    return thump(0.45f, 140, 45, 0.13f);
}

SoundBuffer snare(uint32_t seed) {
    SoundBuffer out = noiseHit(0.3f, Filter::Mode::BandPass, 3500, 1800, 0.001f, 0.06f, seed, 0.8f);
    out.mix(thump(0.2f, 260, 180, 0.04f), 0, 0.6f);
    return out;
}

SoundBuffer hat(uint32_t seed, float decay) {
    return noiseHit(decay * 5, Filter::Mode::HighPass, 8000, 7000, 0.0005f, decay, seed);
}

// The order matters: the reverb goes on first so that its tail past the loop point is folded onto
// the start too, and the level is set last because folding adds sound on top of sound. The song
// must come in longer than `loopSeconds`, by kTail in both callers.
SoundBuffer finishLoop(SoundBuffer song, float loopSeconds, float room) {
    song.reverb(1.3f, 0.8f, 0.55f, room);
    song.foldLoop(loopSeconds);
    song.normalize(0.6f);
    return song;
}

/// Renders each distinct note once per song; repeated bars reuse it.
class NoteCache {
public:
    // The key must hold whatever changes the sound between calls on the same cache, as `make` runs
    // on a miss only. Each instrument needs its own cache, or a bass and a pluck with equal keys
    // would share one sound. The returned reference stays valid as the cache grows, since std::map
    // doesn't move its entries.
    template <class Make>
    const SoundBuffer& get(const std::vector<float>& key, Make&& make) {
        auto it = notes_.find(key);
        if (it == notes_.end()) it = notes_.emplace(key, make()).first;
        return it->second;
    }

private:
    std::map<std::vector<float>, SoundBuffer> notes_;
};

SoundBuffer menuMusic() {
    const float beat = 60.0f / 84;
    const float bar = 4 * beat;
    const std::vector<Chord> chords{{57, 60, 64}, {53, 57, 60}, {48, 55, 64}, {55, 59, 62},
                                    {57, 60, 64}, {53, 57, 60}, {50, 57, 65}, {52, 56, 59}};
    const float loop = bar * static_cast<float>(chords.size());
    SoundBuffer song(loop + kTail, 2);
    NoteCache pads, basses, plucks;
    SoundBuffer hats(bar);
    for (int off = 0; off < 4; ++off)
        hats.mix(hat(600 + static_cast<uint32_t>(off), 0.02f),
                 beat * (static_cast<float>(off) + 0.5f));
    const SoundBuffer softKick = kick();
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& chord = chords[b];
        const float at = bar * static_cast<float>(b);
        song.mix(pads.get(chord, [&] { return pad(chord, bar, 1400); }), at, 0.3f);
        // The key is the chord's root although the note sounds an octave lower; the offset is the
        // same in every bar, so one key still means one sound.
        song.mix(basses.get({chord[0]}, [&] { return bass(chord[0] - 12, bar * 0.9f); }), at,
                 0.35f);
        for (int step = 0; step < 8; ++step) {  // an arpeggio in eighths, an octave up
            // For the chord {57, 60, 64} the steps give 69, 72, 76, 69 and then 84, 88, 81, 84:
            // the index keeps wrapping round the three notes while the second half rises another
            // octave.
            const float note =
                chord[static_cast<size_t>(step) % chord.size()] + 12 + (step >= 4 ? 12.0f : 0.0f);
            song.mix(
                plucks.get({note}, [&] { return pluck(note, 0.18f, Oscillator::Wave::Triangle); }),
                at + beat * 0.5f * static_cast<float>(step), 0.12f, step % 2 ? 0.4f : -0.4f);
        }
        if (b >= 4) {
            song.mix(softKick, at, 0.35f);
            song.mix(softKick, at + 2 * beat, 0.3f);
        }
        song.mix(hats, at, 0.05f, 0.3f);
    }
    return finishLoop(std::move(song), loop, 0.35f);
}

SoundBuffer missionDrums(float beat) {
    SoundBuffer drums(4 * beat + 0.5f, 2);
    const SoundBuffer hit = kick();
    for (float k : {0.0f, 1.5f, 2.0f}) drums.mix(hit, beat * k, 0.55f);
    for (float s : {1.0f, 3.0f})
        drums.mix(snare(700 + static_cast<uint32_t>(s)), beat * s, 0.35f, 0.1f);
    // Sixteenths: the third of each four rings longer, 0.2 seconds against 0.075, and the even
    // steps are louder.
    for (int h = 0; h < 16; ++h)
        drums.mix(hat(800 + static_cast<uint32_t>(h), h % 4 == 2 ? 0.04f : 0.015f),
                  beat / 4 * static_cast<float>(h), h % 2 ? 0.05f : 0.09f, -0.3f);
    return drums;
}

SoundBuffer missionMusic() {
    const float beat = 60.0f / 110;
    const float bar = 4 * beat;
    const std::vector<Chord> chords{{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},
                                    {50, 53, 57}, {50, 53, 57}, {43, 46, 50}, {45, 49, 52}};
    const float loop = bar * static_cast<float>(chords.size());
    SoundBuffer song(loop + kTail, 2);
    NoteCache pads, basses, stabs;
    const SoundBuffer drums = missionDrums(beat);
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& chord = chords[b];
        const float at = bar * static_cast<float>(b);
        song.mix(pads.get(chord, [&] { return pad(chord, bar, 900); }), at, 0.22f);
        for (int step = 0; step < 8; ++step) {  // driving eighth-note bass with octave jumps
            // With root 50 the eight notes are 26, 26, 26, 38, twice over. Each is held for 0.4 of
            // a beat and then released over 0.1 seconds, so it just overlaps the next.
            const float note = chord[0] - 24 + (step % 4 == 3 ? 12.0f : 0.0f);
            song.mix(basses.get({note}, [&] { return bass(note, beat * 0.4f); }),
                     at + beat * 0.5f * static_cast<float>(step), 0.4f);
        }
        song.mix(drums, at);
        if (b % 2 == 1)  // a stab answering every second bar
            for (float note : chord)
                song.mix(
                    stabs.get({note},
                              [&] { return pluck(note + 12, 0.25f, Oscillator::Wave::Square); }),
                    at + beat * 3.5f, 0.08f, 0.35f);
    }
    return finishLoop(std::move(song), loop, 0.25f);
}

SoundBuffer wind() {
    constexpr float kLength = 12;
    constexpr float kFade = 1;
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    SoundBuffer out(kLength + kFade, 2);
    for (int side = 0; side < 2; ++side) {
        Noise noise(900 + static_cast<uint32_t>(side));
        Filter gust(Filter::Mode::BandPass, 1.5f);
        Filter rumble(Filter::Mode::LowPass, 0.7f);
        const float shift = static_cast<float>(side) * 1.7f;
        // The same formula as in the loop, at t = 0. Starting the swell at its target rather than
        // at 0 avoids a fade-in that the end of the loop wouldn't match.
        float target = 0.6f + 0.25f * std::sin(shift) + 0.15f * std::sin(2 * shift);
        float swell = target;
        for (int i = 0; i < out.framesToMake(); ++i) {
            // Periods that divide the loop, so the gusts come round seamlessly.
            const float t = static_cast<float>(i) / kRate;
            if (i % kControl == 0)
                target = 0.6f + 0.25f * std::sin(kTwoPi * t / 6 + shift) +
                         0.15f * std::sin(kTwoPi * t / 4 + 2 * shift);
            // Smooths the steps between the 32-sample updates, with a time constant of about 500
            // samples. The target stays between 0.2 and 1, so the band moves between 440 and 1000
            // Hz, higher as the gust gets louder.
            swell += (target - swell) * 0.002f;
            const float n = noise.next();
            out.at(i, side) = gust.process(n, 300 + 700 * swell, kRate) * swell +
                              0.5f * rumble.process(n, 120, kRate);
        }
    }
    out.crossfadeLoop(kLength);
    out.normalize(0.35f);
    return out;
}

}  // namespace

// The song is rendered in full during this call, before it is registered.
void addMenuMusic(SoundLibrary& library) { library.add("music.menu", menuMusic()); }
void addMissionMusic(SoundLibrary& library) { library.add("music.mission", missionMusic()); }
void addAmbience(SoundLibrary& library) { library.add("ambient.wind", wind()); }

}  // namespace velkrin::content
