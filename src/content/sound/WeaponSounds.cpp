// Guns, their handling and explosions.
#include "content/sound/WeaponSounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "content/sound/Noise.h"
#include "content/sound/Recipes.h"
#include "content/sound/SoundLibrary.h"
#include "platform/data/CacheFile.h"

namespace velkrin::content {
namespace {

using namespace recipes;

/// What sets one gun's report apart from another's.
struct Report {
    float seconds;      // with the room's tail
    float blastDecay;   // the noise body
    float blastCutoff;  // brightness of the first instant
    float boomFrom, boomTo, boomDecay, boomLevel;
    float crackLevel;  // supersonic snap at the front
    float drive;
    float room;      // reverb level
    float actionAt;  // the bolt or slide working after the shot (0: none)
    uint32_t seed;
};

SoundBuffer gunshot(const Report& r) {
    SoundBuffer shot(r.seconds);
    shot.mix(noiseHit(0.004f, Filter::Mode::HighPass, 3000, 2000, 0.0002f, 0.0015f, r.seed), 0,
             r.crackLevel);
    shot.mix(noiseHit(r.seconds * 0.6f, Filter::Mode::LowPass, r.blastCutoff, 300, 0.0008f,
                      r.blastDecay, r.seed + 1, 0.9f),
             0, 1.0f);
    shot.mix(thump(r.seconds * 0.6f, r.boomFrom, r.boomTo, r.boomDecay), 0, r.boomLevel);
    shot.normalize(1);
    saturate(shot, r.drive);
    if (r.actionAt > 0) {
        shot.mix(clack(1800, 0.006f, r.seed + 2), r.actionAt, 0.12f);
        shot.mix(clack(1400, 0.008f, r.seed + 3), r.actionAt + 0.05f, 0.1f);
    }
    shot.reverb(1.1f, 0.78f, 0.35f, r.room);
    shot.normalize(0.9f);
    shot.fadeEdges(0.0005f, 0.05f);
    return shot;
}

SoundBuffer sequence(float seconds, std::initializer_list<std::pair<float, SoundBuffer>> parts,
                     float room) {
    SoundBuffer out(seconds);
    for (const auto& [at, part] : parts) out.mix(part, at);
    out.reverb(0.5f, 0.6f, 0.5f, room);
    out.normalize(0.7f);
    out.fadeEdges();
    return out;
}

SoundBuffer slide(float seconds, float cutoff, uint32_t seed) {
    return grains(seconds, 40, cutoff, 0.004f, seed, 1.0f);
}

SoundBuffer explosion(float seconds, float boomHz, std::initializer_list<float> metal,
                      uint32_t seed) {
    SoundBuffer blast(seconds, 2);
    blast.mix(noiseHit(seconds, Filter::Mode::LowPass, 6000, 120, 0.002f, seconds * 0.18f, seed), 0,
              1.0f, -0.2f);
    blast.mix(noiseHit(seconds, Filter::Mode::LowPass, 5000, 150, 0.003f, seconds * 0.2f, seed + 9),
              0, 1.0f, 0.2f);
    blast.mix(thump(seconds, boomHz * 2.5f, boomHz, seconds * 0.25f), 0, 1.6f);
    blast.mix(noiseHit(seconds, Filter::Mode::LowPass, 200, 60, 0.05f, seconds * 0.35f, seed + 3),
              0, 1.2f);  // rumble
    if (metal.size() > 0) blast.mix(ping(seconds * 0.7f, 170, metal, 0.35f), 0.01f, 0.25f);
    blast.mix(grains(seconds * 0.8f, 60, 3000, 0.006f, seed + 5, 2.0f), 0.05f, 0.35f, -0.4f);
    blast.mix(grains(seconds * 0.8f, 60, 2500, 0.006f, seed + 6, 2.0f), 0.08f, 0.35f, 0.4f);
    blast.normalize(1);
    saturate(blast, 2.2f);
    blast.reverb(1.4f, 0.82f, 0.45f, 0.5f);
    blast.normalize(0.95f);
    blast.fadeEdges(0.001f, 0.3f);
    return blast;
}

/// The steps of a reload at their shares of its length, where the reload animation moves the
/// magazine: out by 0.4, back in from 0.6 to 0.75.
SoundBuffer reload(ReloadKind kind, float seconds, uint32_t seed) {
    SoundBuffer out(seconds);
    auto step = [&](float share, const SoundBuffer& part) { out.mix(part, share * seconds); };
    auto magazine = [&](float outAt, float inAt) {
        step(outAt, clack(900, 0.01f, seed));  // released and drawn out
        step(outAt + 0.03f, slide(0.08f, 2500, seed + 1));
        step(inAt, clack(600, 0.014f, seed + 2));  // seated
        step(inAt + 0.05f, clack(1500, 0.006f, seed + 3));
    };
    switch (kind) {
        case ReloadKind::Rifle:
            magazine(0.3f, 0.7f);
            step(0.82f, slide(0.09f, 3200, seed + 4));   // the handle back
            step(0.88f, clack(1300, 0.008f, seed + 5));  // and home
            break;
        case ReloadKind::Pistol:
            magazine(0.28f, 0.68f);
            step(0.84f, clack(1900, 0.006f, seed + 4));  // the slide runs home
            step(0.85f, slide(0.05f, 3800, seed + 5));
            break;
        case ReloadKind::BoltAction:
            step(0.06f, clack(1100, 0.008f, seed + 6));  // the bolt up and back
            step(0.1f, slide(0.12f, 2200, seed + 7));
            magazine(0.32f, 0.66f);
            step(0.8f, slide(0.1f, 2600, seed + 4));  // forward and down
            step(0.88f, clack(1000, 0.012f, seed + 5));
            break;
        case ReloadKind::Shell:
            step(0.1f, slide(0.06f, 1800, seed));  // the shell slides into the tube
            step(0.45f, clack(700, 0.012f, seed + 1));
            break;
    }
    out.reverb(0.5f, 0.6f, 0.5f, 0.15f);
    out.normalize(0.7f);
    out.fadeEdges();
    return out;
}

}  // namespace

ClipRef reloadSound(const std::string& gunName, ReloadKind kind, float seconds) {
    static std::mutex lock;
    static std::map<std::tuple<std::string, ReloadKind, float>, ClipRef> made;
    std::lock_guard guard(lock);
    ClipRef& clip = made[{gunName, kind, seconds}];
    if (!clip) {
        auto seed = static_cast<uint32_t>(std::hash<std::string>{}(gunName) % 100000) + 200;
        Hash64 settings;
        settings.add(kind);
        settings.add(seconds);
        clip = SoundLibrary::madeApart("reload." + gunName, settings.value(), seconds,
                                       [&] { return reload(kind, seconds, seed); });
    }
    return clip;
}

void addWeaponSounds(SoundLibrary& library) {
    // Each report in the order of `Report`'s fields.
    library.add("shot.sniper",
                gunshot({1.4f, 0.09f, 9000, 160, 42, 0.22f, 1.2f, 1.0f, 2.5f, 0.45f, 0.55f, 11}));
    library.add("shot.rifle",
                gunshot({0.7f, 0.05f, 8000, 150, 55, 0.12f, 0.9f, 0.7f, 2.0f, 0.3f, 0, 12}));
    library.add("shot.shotgun",
                gunshot({1.0f, 0.11f, 5000, 120, 40, 0.2f, 1.4f, 0.5f, 2.8f, 0.4f, 0, 13}));
    library.add("shot.pistol",
                gunshot({0.5f, 0.035f, 7000, 220, 80, 0.07f, 0.6f, 0.8f, 1.6f, 0.25f, 0, 14}));
    library.add("shot.smg",
                gunshot({0.4f, 0.03f, 6500, 200, 70, 0.06f, 0.7f, 0.5f, 1.8f, 0.2f, 0, 15}));
    // The heavier rifle: a deeper, rougher boom and a longer tail.
    library.add("shot.ak47",
                gunshot({0.8f, 0.065f, 6500, 130, 42, 0.16f, 1.1f, 0.75f, 2.6f, 0.34f, 0, 16}));
    // The .45: a slow, low thump with little snap.
    library.add("shot.m1911",
                gunshot({0.55f, 0.045f, 5200, 170, 55, 0.1f, 0.85f, 0.45f, 1.9f, 0.27f, 0, 17}));
    // The modern 9 mm: bright and sharp, quick to die away.
    library.add("shot.fnp",
                gunshot({0.45f, 0.028f, 8500, 260, 95, 0.05f, 0.5f, 0.95f, 1.5f, 0.22f, 0, 18}));

    library.add("reload.last", sequence(0.7f,
                                        {{0.03f, clack(700, 0.012f, 31)},  // shell in
                                         {0.3f, slide(0.1f, 2000, 32)},    // pump back
                                         {0.42f, clack(900, 0.012f, 33)},
                                         {0.48f, slide(0.08f, 2400, 34)},  // and forward
                                         {0.58f, clack(1100, 0.01f, 35)}},
                                        0.15f));
    library.add("ready", sequence(0.45f,
                                  {{0.02f, slide(0.12f, 3000, 41)},
                                   {0.16f, clack(1200, 0.009f, 42)},
                                   {0.2f, clack(2000, 0.005f, 43)}},
                                  0.12f));
    // The gun brought up to the eye and lowered again: cloth, then the stock meeting the
    // shoulder or the hands letting go.
    library.add("sights.up", sequence(0.3f,
                                      {{0.0f, grains(0.14f, 18, 1400, 0.01f, 81, 1.0f)},
                                       {0.12f, clack(1500, 0.005f, 82)}},
                                      0.1f));
    library.add("sights.down", sequence(0.25f,
                                        {{0.0f, grains(0.12f, 14, 1100, 0.01f, 83, 1.0f)},
                                         {0.09f, clack(1000, 0.006f, 84)}},
                                        0.1f));
    library.add("empty", sequence(0.15f, {{0.005f, clack(2400, 0.004f, 51)}}, 0.05f));
    library.add("pull.pin", sequence(0.5f,
                                     {{0.01f, clack(1700, 0.006f, 61)},
                                      {0.04f, ping(0.4f, 2600, {1.0f, 2.7f, 5.1f}, 0.12f)},
                                      {0.2f, clack(2200, 0.004f, 62)}},
                                     0.1f));
    library.add("explosion.grenade", explosion(2.2f, 45, {}, 71));
    library.add("explosion.barrel", explosion(2.8f, 38, {1.0f, 2.31f, 4.1f, 6.7f}, 72));
}

}  // namespace velkrin::content
