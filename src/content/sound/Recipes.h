#pragma once
#include <cstdint>
#include <initializer_list>

#include "content/sound/Filter.h"
#include "content/sound/SoundBuffer.h"

namespace velkrin::content::recipes {

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float noteHz(float midi);

/// Noise through a filter whose cutoff glides exponentially from `cutoffFrom` to `cutoffTo`,
/// with a percussive envelope (`attack`, then decay time constant `decay`).
SoundBuffer noiseHit(float seconds, Filter::Mode mode, float cutoffFrom, float cutoffTo,
                     float attack, float decay, uint32_t seed, float resonance = 0.7f);
/// A sine whose pitch falls exponentially from `from` to `to` Hz: kicks, booms, thuds.
SoundBuffer thump(float seconds, float from, float to, float decay);
/// Struck metal or glass: sine partials at `base` times each ratio, the higher ones dying
/// faster.
SoundBuffer ping(float seconds, float base, std::initializer_list<float> ratios, float decay);
/// `count` tiny filtered clicks scattered over the buffer: crunch, debris, gravel.
SoundBuffer grains(float seconds, int count, float cutoff, float grainLength, uint32_t seed,
                   float spreadPower = 1);
/// A sharp mechanical click: a band-passed noise tick with a metallic ping.
SoundBuffer clack(float pitch, float decay, uint32_t seed);

/// A throat-like voice: a buzzing saw at a gliding pitch with rough jitter, shaped by two
/// formant filters, plus breath.
struct VoiceShape {
    float seconds = 1;
    float pitchFrom = 110, pitchTo = 90;
    float formant1 = 600, formant2 = 1000;
    float roughness = 0.3f;  // random pitch jitter and rattle
    float breath = 0.2f;     // noise level
    float attack = 0.05f, release = 0.3f;
    uint32_t seed = 1;
};
SoundBuffer voice(const VoiceShape& shape);

/// Soft saturation: tanh(drive x), level-compensated.
void saturate(SoundBuffer& buffer, float drive);

}  // namespace velkrin::content::recipes
