/*
 * Runs each wave as one routine: choose the number, set up the paused spawners, count down,
 * release them. The spawners report deaths by raising killedNpcs, and the one that reaches
 * NpcsToSpawn calls beginWave for the next round. fxPlayed and fxPlayed2 keep the release and the
 * end sound to once per wave.
 */
#include "enemies/WaveManager.h"

#include <algorithm>

#include "enemies/NPCSpawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kFxLinger = -2.75f;  // countdown at which the release routine ends
}

void WaveManager::start() {
    Object* camera = engine().find("Main Camera");
    auto* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    Object* player =
        control && control->playerObj ? control->playerObj.get() : engine().find("FPS Player");
    if (player) FPSPlayerComponent = player->getComponent<FPSPlayer>();
    auto* source = object().addComponent<AudioSource>();
    source->spatialBlend = 0;
    source->playOnAwake = false;
    asource = source;
    beginWave();
}

void WaveManager::beginWave() {
    // A wave cleared before its release routine ran out must not hold back the next one.
    stopRoutine("StartWave");
    // A routine stopped midway never reaches its own reset of this flag, and a flag left set would
    // block the next release.
    fxPlayed = false;
    startRoutine("StartWave", StartWave());
}

float WaveManager::now() const {
    return static_cast<float>(engine().time().time);
}

void WaveManager::play(const ClipRef& clip) {
    if (asource && clip && PlayerPref::IsSoundOn) asource->playOneShot(clip, 1);
}

Routine WaveManager::StartWave() {
    countDown = warmupTime;
    killedNpcs = 0;
    NpcsToSpawn = 0;
    released_ = false;
    int count = static_cast<int>(waves.size());
    // With three waves the number runs 1, 2, 3, 1; lastWave tells that return to 1 from the very
    // first start.
    if (waveNumber > count) {
        waveNumber = 1;
    } else if (waveNumber == count) {
        lastWave = true;
        waveNumber = 1;
    } else {
        waveNumber += 1;
    }
    // The first wave skips this, so startTime stays at -512 and its warm-up begins without the
    // grace period.
    if (waveNumber > 1 || lastWave) {  // a wave has just been cleared
        startTime = now();
        if (waveEndFx && !fxPlayed2) {
            play(waveEndFx);
            if (FPSPlayerComponent) FPSPlayerComponent->ActivateBulletTime(kBulletTime);
            fxPlayed2 = true;
        }
        lastWave = false;
    }
    if (count == 0) co_return;
    configureSpawners(waves[waveNumber - 1]);
    while (true) {
        // With a warmupTime of 30 the release comes about 33 s after the wave was cleared.
        if (now() > startTime + kGrace) countDown -= engine().time().deltaTime;
        if (countDown <= 0 && waveStartFx && !fxPlayed) {
            releaseSpawners();
            fxPlayed = true;
            fxPlayed2 = false;
            play(waveStartFx);
        }
        // The countdown runs on below zero after the release; fxPlayed stays set meanwhile, so the
        // spawners are released only once.
        if (countDown <= kFxLinger) break;
        co_await nextFrame();
    }
    fxPlayed = false;
}

void WaveManager::configureSpawners(const MultiDimensionalInt& wave) {
    for (size_t i = 0; i < NpcSpawners.size(); ++i) {
        NPCSpawner* spawner = NpcSpawners[i].get();
        if (!spawner) continue;
        // Each wave has an entry per spawner; the level loader checks that.
        spawner->NPCPrefab = wave.NpcTypes[i];
        spawner->NpcsToSpawn = wave.NpcCounts[i];
        spawner->maxActiveNpcs = wave.NpcLoads[i];
        spawner->spawnDelay = wave.NpcDelay[i];
        // Summed over existing spawners only, so an empty entry does not raise the number of kills
        // needed.
        NpcsToSpawn += wave.NpcCounts[i];
        spawner->pauseSpawning = true;
        spawner->spawnedNpcAmt = 0;
        spawner->huntPlayer = true;
        spawner->unlimitedSpawning = false;
    }
}

void WaveManager::releaseSpawners() {
    for (auto& spawner : NpcSpawners)
        if (spawner) spawner->pauseSpawning = false;
    released_ = true;
}

}  // namespace velkrin
