#pragma once
#include <vector>

#include "enemies/MultiDimensionalInt.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class FPSPlayer;
class NPCSpawner;

/// Drives its spawners through the waves in turn: configures every spawner for the next
/// wave and holds them, counts down the warm-up (3 s after the death that cleared a wave,
/// then `warmupTime`), releases them with the start sound, and begins the next wave once
/// as many of the wave's enemies have died as it was to create. After the last wave the
/// first comes again. A cleared wave ends with its sound and a second of bullet time.
class WaveManager : public Behaviour {
public:
    Ref<FPSPlayer> FPSPlayerComponent;
    std::vector<Ref<NPCSpawner>> NpcSpawners;
    std::vector<MultiDimensionalInt> waves;
    float warmupTime = 30;
    float startTime = -512;  // when the last wave was cleared
    float countDown = 0;     // warm-up seconds left
    int NpcsToSpawn = 0;     // enemies of the current wave
    int killedNpcs = 0;      // of them, those that have died
    int waveNumber = 0;      // the current wave, 1-based
    ClipRef waveStartFx;     // the release comes only together with this sound
    ClipRef waveEndFx;
    Ref<AudioSource> asource;
    bool fxPlayed = false;   // the current wave's start sound has played
    bool fxPlayed2 = false;  // the last wave's end sound has played
    bool lastWave = false;   // the waves have just wrapped around

    /// Seconds after a cleared wave before the warm-up counts down.
    static constexpr float kGrace = 3;
    static constexpr float kBulletTime = 1;

    void start() override;

    Routine StartWave();
    /// Starts `StartWave` afresh (a wave has been cleared).
    void beginWave();
    /// The current wave's spawners have been let go.
    bool released() const { return released_; }

private:
    void configureSpawners(const MultiDimensionalInt& wave);
    void releaseSpawners();
    void play(const ClipRef& clip);
    float now() const;

    bool released_ = false;
};

}  // namespace velkrin
