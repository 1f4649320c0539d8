#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class AudioSource;

/// The menu's living backdrop: two dogs that idle and bark, a wounded zombie and a zombie
/// that beats on a car and screams, all on a loop of delayed calls. Several car attacks may
/// be pending at once, so the blows come irregularly.
class MenuS : public Behaviour {
public:
    static constexpr float kFirstScream = 12;
    static constexpr float kFirstCarAttack = 4;
    static constexpr float kBarkAfterReaction = 6;
    static constexpr float kCarAttackAfterBark = 2;
    static constexpr float kNextReaction = 25;
    static constexpr float kCarAttackAfterIdle[2] = {12, 20};
    static constexpr float kBlowSoundDelay = 0.5f;
    static constexpr float kBlowDelay = 1.5f;
    static constexpr float kCarShakeDegrees = 20;
    static constexpr float kCarShakeSeconds = 2;

    Ref<AudioSource> AS_DogIdle;
    Ref<AudioSource> AS_DogBarking;
    /// Also the scream's voice.
    Ref<AudioSource> AS_ZombieAttack_1;
    Ref<AudioSource> AS_ZombieAttack_2;
    /// Switched with the others; never played.
    Ref<AudioSource> AS_ZombieScream;
    Ref<AudioSource> AS_Hitoncar;
    Ref<Animator> D_animtor1, D_animtor2;
    Ref<Animator> Zombie_hurt;
    Ref<Animator> Zombie_Main;
    Ref<Object> Car;
    /// Seconds from the bark back to the dogs' idle.
    float tempTime = 5;

    /// A whole number in [min, max), from the game's seeded random unless set.
    std::function<int(int min, int max)> draw;

    void start() override;

    void StartDReaction();
    void BarkingDog();
    void IdleStart();
    void ZombieIdle();
    void ZombieAttack1();
    void ZombieAttack2();
    void Shakecar();
    void Scream();
    void hitoncar();
    /// Gives the six sources their full volume, only while the saved sound switch is on.
    void soundon();
    void soundoff();

private:
    void later(const char* name, float delay, void (MenuS::*operation)());
    int drawBetween(int min, int max);
    void setVolumes(float volume);
};

}  // namespace velkrin
