// The voices of the scripted actors: the villain, the survivor, the eating dog and the
// blows on the menu's car.
#include <cstdint>

#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

SoundBuffer finish(SoundBuffer sound, float room) {
    sound.normalize(1);
    saturate(sound, 1.4f);
    sound.reverb(0.8f, 0.7f, 0.5f, room);
    sound.normalize(0.85f);
    sound.fadeEdges(0.003f, 0.05f);
    return sound;
}

/// Syllables of one speaker: each a pitch glide and its vowel (two formants).
struct Syllable {
    float at, seconds, pitchFrom, pitchTo, formant1, formant2;
};

SoundBuffer speech(float seconds, std::initializer_list<Syllable> syllables, float roughness,
                   uint32_t seed, float room) {
    SoundBuffer out(seconds);
    uint32_t n = 0;
    for (const Syllable& s : syllables)
        out.mix(voice({s.seconds, s.pitchFrom, s.pitchTo, s.formant1, s.formant2, roughness, 0.25f,
                       0.02f, s.seconds * 0.4f, seed + n++}),
                s.at, 1);
    return finish(std::move(out), room);
}

/// A deep laugh falling away: "ha" after "ha", each lower and shorter.
SoundBuffer laugh() {
    SoundBuffer out(2.6f);
    for (int i = 0; i < 7; ++i) {
        float f = float(i);
        out.mix(voice({0.22f - 0.01f * f, 150 - 6 * f, 120 - 6 * f, 800, 1250, 0.5f, 0.45f, 0.01f,
                       0.1f, 501 + uint32_t(i)}),
                0.05f + 0.3f * f, 1 - 0.07f * f);
    }
    return finish(std::move(out), 0.45f);
}

SoundBuffer chewing() {
    SoundBuffer out(1.8f);
    for (int i = 0; i < 6; ++i)
        out.mix(grains(0.25f, 14, 1400, 0.015f, 531 + uint32_t(i), 1.5f), 0.3f * float(i), 0.8f);
    out.mix(voice({1.8f, 90, 85, 350, 700, 0.8f, 0.3f, 0.2f, 0.3f, 540}), 0, 0.35f);  // growl
    return finish(std::move(out), 0.1f);
}

SoundBuffer blowOnMetal() {
    SoundBuffer out(1.2f);
    out.mix(thump(0.4f, 140, 50, 0.08f), 0, 1.0f);
    out.mix(ping(1.1f, 260, {1.0f, 2.4f, 3.9f}, 0.25f), 0.005f, 0.5f);
    out.mix(noiseHit(0.3f, Filter::Mode::BandPass, 3000, 900, 0.002f, 0.05f, 551), 0, 0.4f);
    return finish(std::move(out), 0.25f);
}

}  // namespace

void addActorVoices(SoundLibrary& library) {
    library.add("villain.laugh", laugh());
    // "I will kill you": four low, slow syllables, the last drawn out.
    library.add("villain.threat", speech(1.8f,
                                         {{0.0f, 0.25f, 120, 115, 700, 1200},
                                          {0.3f, 0.25f, 118, 110, 350, 2000},
                                          {0.62f, 0.3f, 125, 105, 380, 2100},
                                          {1.0f, 0.6f, 115, 85, 320, 900}},
                                         0.45f, 511, 0.4f));
    // "Please help me!": a raised, shaking voice.
    library.add("survivor.help", speech(1.6f,
                                        {{0.0f, 0.3f, 230, 260, 380, 2200},
                                         {0.38f, 0.3f, 270, 300, 600, 1800},
                                         {0.75f, 0.55f, 310, 240, 330, 2300}},
                                        0.25f, 521, 0.3f));
    library.add("dog.eat", chewing());
    library.add("car.hit", blowOnMetal());
}

}  // namespace velkrin::content
