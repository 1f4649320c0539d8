// Bullet impacts, footsteps and landings on each kind of ground.
#include <string>

#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

using namespace recipes;

// The reverb goes in before the peak is set, so the room's tail counts towards it, and the fades
// come last, so nothing afterwards lifts the ends again.
SoundBuffer finish(SoundBuffer sound, float peak, float room) {
    sound.reverb(0.7f, 0.65f, 0.5f, room);
    sound.normalize(peak);
    sound.fadeEdges(0.0005f, 0.02f);
    return sound;
}

// Layers fixed recipes into one buffer. A name that matches no branch gets the glass sound, so a
// new surface needs a branch here as well as an entry in addSurfaceSounds.
SoundBuffer impact(const std::string& surface) {
    SoundBuffer out(0.6f);
    if (surface == "concrete") {
        out.mix(noiseHit(0.2f, Filter::Mode::BandPass, 3500, 1200, 0.0005f, 0.025f, 101, 1.2f), 0);
        out.mix(grains(0.35f, 14, 2500, 0.008f, 102, 1.8f), 0.01f, 0.35f);
    } else if (surface == "metal") {
        out.mix(noiseHit(0.05f, Filter::Mode::HighPass, 4000, 2500, 0.0003f, 0.004f, 103), 0);
        out.mix(ping(0.6f, 950, {1.0f, 2.76f, 5.4f, 8.93f}, 0.12f), 0, 0.6f);
    } else if (surface == "wood") {
        out.mix(noiseHit(0.15f, Filter::Mode::BandPass, 1400, 600, 0.0005f, 0.02f, 104, 2), 0);
        out.mix(ping(0.3f, 240, {1.0f, 2.3f}, 0.05f), 0, 0.5f);
        out.mix(grains(0.2f, 6, 1800, 0.006f, 105, 1.5f), 0.01f, 0.25f);
    } else if (surface == "dirt") {
        out.mix(noiseHit(0.3f, Filter::Mode::LowPass, 1800, 250, 0.001f, 0.04f, 106), 0);
        out.mix(grains(0.4f, 20, 1500, 0.01f, 107, 2.0f), 0.02f, 0.3f);
    } else if (surface == "flesh") {
        out.mix(thump(0.2f, 160, 70, 0.04f), 0, 0.8f);
        out.mix(noiseHit(0.25f, Filter::Mode::BandPass, 1400, 300, 0.002f, 0.05f, 108, 3), 0, 0.9f);
    } else if (surface == "water") {
        // Water is the only impact whose noise filter moves upwards, from 1200 to 4500; the others
        // start bright and darken.
        out.mix(noiseHit(0.5f, Filter::Mode::BandPass, 1200, 4500, 0.003f, 0.08f, 109, 1.5f), 0);
        out.mix(grains(0.5f, 18, 900, 0.02f, 110, 1.5f), 0.03f, 0.5f);  // droplets
    } else {                                                            // glass
        out.mix(noiseHit(0.05f, Filter::Mode::HighPass, 6000, 4000, 0.0003f, 0.006f, 111), 0);
        out.mix(ping(0.5f, 3100, {1.0f, 1.59f, 2.14f, 2.9f}, 0.07f), 0, 0.5f);
        out.mix(grains(0.5f, 24, 5500, 0.01f, 112, 1.6f), 0.02f, 0.5f);  // shards
    }
    return finish(std::move(out), 0.9f, 0.2f);
}

/// One footstep; `weight` 1 is a step, about 2 a landing from a jump.
SoundBuffer step(const std::string& surface, int variant, float weight) {
    // The name counts only by its length: dirt, sand and wood at variant 1 all get 200 + 17 + 404
    // = 621 and are told apart by their recipes. Variants lie 17 apart, so the second layer's seed
    // + 1 does not meet the next variant's seed.
    const uint32_t seed =
        200 + static_cast<uint32_t>(variant) * 17 + static_cast<uint32_t>(surface.size()) * 101;
    // Variants 1, 2 and 3 give 0.94, 1 and 1.06, so concrete's 2200 becomes 2068, 2200 and 2332.
    const float tone = 1 + 0.06f * static_cast<float>(variant - 2);  // each variant a bit apart
    const float length = 0.25f * weight;
    // A step's layers last 0.25 in a buffer of 0.35, a landing's 0.5 in 0.6; the extra 0.1 leaves
    // room for layers that start late and for the reverb.
    SoundBuffer out(length + 0.1f);
    out.mix(thump(length, 110 * tone, 50, 0.03f * weight), 0, 0.5f * weight);  // heel
    if (surface == "concrete") {
        out.mix(noiseHit(length, Filter::Mode::BandPass, 2200 * tone, 900, 0.001f, 0.018f * weight,
                         seed, 1.5f),
                0);
        // A second, quieter hit follows 45 ms later. Its delay and decay do not grow with
        // `weight`, unlike the first hit's decay.
        out.mix(noiseHit(length, Filter::Mode::BandPass, 2600 * tone, 1200, 0.001f, 0.012f,
                         seed + 1, 1.5f),
                0.045f, 0.5f);
    } else if (surface == "dirt") {
        out.mix(
            noiseHit(length, Filter::Mode::LowPass, 1400 * tone, 300, 0.003f, 0.03f * weight, seed),
            0);
        out.mix(grains(length, 8, 1800 * tone, 0.006f, seed + 1), 0.01f, 0.3f);
    } else if (surface == "grass") {
        out.mix(noiseHit(length, Filter::Mode::HighPass, 2500 * tone, 1800, 0.02f, 0.05f * weight,
                         seed),
                0, 0.6f);
        out.mix(noiseHit(length, Filter::Mode::LowPass, 700, 300, 0.004f, 0.02f, seed + 1), 0,
                0.4f);
    } else if (surface == "gravel") {
        // A step throws 30 grains and a landing 60; the grain counts for dirt and water stay
        // fixed.
        out.mix(grains(length, static_cast<int>(30 * weight), 2600 * tone, 0.006f, seed, 1.3f), 0);
        out.mix(noiseHit(length, Filter::Mode::LowPass, 900, 300, 0.003f, 0.025f, seed + 1), 0,
                0.4f);
    } else if (surface == "sand") {
        out.mix(noiseHit(length, Filter::Mode::BandPass, 1300 * tone, 700, 0.015f, 0.05f * weight,
                         seed, 0.8f),
                0);
    } else if (surface == "wood") {
        out.mix(noiseHit(length, Filter::Mode::BandPass, 900 * tone, 500, 0.001f, 0.02f * weight,
                         seed, 2),
                0);
        out.mix(ping(length, 180 * tone, {1.0f, 2.6f}, 0.04f * weight), 0, 0.5f);
    } else if (surface == "metal") {
        out.mix(
            noiseHit(length, Filter::Mode::BandPass, 2000 * tone, 1200, 0.001f, 0.015f, seed, 1.5f),
            0, 0.7f);
        out.mix(ping(length, 420 * tone, {1.0f, 2.76f, 5.4f}, 0.05f * weight), 0, 0.35f);
    } else {  // water
        // Also reached by a surface name not matched above.
        out.mix(noiseHit(length, Filter::Mode::BandPass, 900 * tone, 2800, 0.01f, 0.06f * weight,
                         seed, 1.2f),
                0);
        out.mix(grains(length, 10, 1000 * tone, 0.015f, seed + 1), 0.02f, 0.4f);
    }
    // The final peak is 0.65 for a step and 0.8 for a landing, both under an impact's 0.9, so the
    // levels given to mix above set the balance between layers, not the loudness.
    return finish(std::move(out), 0.5f + 0.15f * weight, 0.06f);
}

}  // namespace

void addSurfaceSounds(SoundLibrary& library) {
    for (const char* surface : {"concrete", "metal", "wood", "dirt", "flesh", "water", "glass"})
        library.add(std::string("impact.") + surface, impact(surface));
    for (const char* surface :
         {"concrete", "dirt", "grass", "gravel", "sand", "wood", "metal", "water"})
        for (int variant = 1; variant <= 3; ++variant)
            library.add("step." + std::string(surface) + "." + std::to_string(variant),
                        step(surface, variant, 1));
    // Landings use variant 2, so they share the tone and seed of that step and differ by weight
    // alone. Grass, gravel and sand have no landing clip.
    for (const char* surface : {"concrete", "dirt", "wood", "metal", "water"})
        library.add(std::string("land.") + surface, step(surface, 2, 2));
}

}  // namespace velkrin::content
