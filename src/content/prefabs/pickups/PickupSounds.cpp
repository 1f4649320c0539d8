/*
 * Synthesizes the player's short sounds in code instead of loading them. Each maker mixes clicks,
 * thumps, tones or a voice into a buffer, and finished levels it, softens its ends and turns it
 * into a named clip. pickupSounds runs all the makers at its first call and hands out the same set
 * from then on.
 */
#include "content/prefabs/pickups/PickupSounds.h"

#include <cmath>

#include "content/sound/Envelope.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundBuffer.h"

namespace velkrin::content {

namespace {

using namespace recipes;
constexpr float kTwoPi = 6.2831853f;

// Brings the loudest point to the given peak, then fades 1 ms in and 10 ms out so that the clip
// does not click where it starts or stops.
ClipRef finished(SoundBuffer sound, const char* name, float peak) {
    sound.normalize(peak);
    sound.fadeEdges(0.001f, 0.01f);
    return sound.toClip(name);
}

/// Two rising chimes over a latch click: something useful was taken.
ClipRef pickupChime() {
    SoundBuffer out(0.35f);
    out.mix(clack(1200, 0.01f, 301), 0, 0.6f);
    // The second note is a fifth higher (1320 / 880 = 1.5) and ends at 0.09 + 0.25 = 0.34 s, just
    // inside the 0.35 s buffer.
    for (auto [start, hz] : {std::pair{0.02f, 880.0f}, std::pair{0.09f, 1320.0f}})
        out.add(start, 0.25f, [hz = hz](float t) {
            return std::sin(kTwoPi * hz * t) * Envelope::percussive(t, 0.002f, 0.08f);
        });
    return finished(std::move(out), "pickup.take", 0.6f);
}

/// A dull knock: nothing to take.
ClipRef fullKnock() {
    SoundBuffer out(0.2f);
    out.mix(thump(0.2f, 220, 160, 0.05f), 0);
    out.mix(clack(500, 0.01f, 302), 0, 0.4f);
    return finished(std::move(out), "pickup.full", 0.5f);
}

ClipRef grunt(const char* name, float seconds, float pitch, float roughness, uint32_t seed) {
    VoiceShape shape;
    shape.seconds = seconds;
    shape.pitchFrom = pitch;
    // The voice drops by a quarter, for example from 150 to 112.5.
    shape.pitchTo = pitch * 0.75f;
    shape.formant1 = 550;
    shape.formant2 = 1100;
    shape.roughness = roughness;
    shape.breath = 0.3f;
    shape.attack = 0.02f;
    shape.release = seconds * 0.5f;
    shape.seed = seed;
    return finished(voice(shape), name, 0.7f);
}

ClipRef hitTick() {
    SoundBuffer out(0.06f);
    out.mix(clack(2400, 0.006f, 303), 0);
    return finished(std::move(out), "player.hitmarker", 0.4f);
}

}  // namespace

const PickupSounds& pickupSounds() {
    // The values fill the struct by position, so their order must match its fields.
    static const PickupSounds sounds{pickupChime(),
                                     fullKnock(),
                                     grunt("player.pain.little", 0.25f, 150, 0.25f, 311),
                                     grunt("player.pain.big", 0.45f, 170, 0.5f, 312),
                                     grunt("player.die", 1.1f, 140, 0.6f, 313),
                                     hitTick()};
    return sounds;
}

}  // namespace velkrin::content
