/*
 * Runs the menu's backdrop as a chain of delayed calls: a step plays animator states and sounds,
 * then books its successors through later. The dogs form the loop, from reaction to barking to
 * idling and back to either of the first two. Car attacks are booked by that loop, by start and by
 * the scream; they book no further attack themselves, so without the dogs' steps they would die
 * out. Volume is handled apart from playback.
 */
#include "menu/MenuS.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenService.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {
void playState(const Ref<Animator>& animator, const char* state) {
    if (Animator* a = animator.get()) a->play(state, 0, 0);
}
void playSound(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->play();
}
}  // namespace

void MenuS::start() {
    // The saved sound choice holds from the first growl, whichever starts first: the
    // settings or the actors.
    if (engine().prefs().getInt(keys::kSound, 1) == 0) soundoff();
    // With tempTime at 5 the first round runs: reaction at 0 s, car attack at 4, bark at 6, car
    // attack at 8, dogs idle at 11, scream at 12, next dog step at 36.
    StartDReaction();
    later("Scream", kFirstScream, &MenuS::Scream);
    later("ZombieIdle", kFirstCarAttack, &MenuS::ZombieIdle);
}

void MenuS::later(const char* name, float delay, void (MenuS::*operation)()) {
    invoke(name, delay, [this, operation] { (this->*operation)(); });
}

int MenuS::drawBetween(int min, int max) {
    return draw ? draw(min, max) : engine().random().range(min, max);
}

void MenuS::StartDReaction() {
    playState(D_animtor1, "attack");
    playState(D_animtor2, "Idle_1");
    playState(Zombie_hurt, "hurt");
    playSound(AS_DogIdle);
    later("BarkingDog", kBarkAfterReaction, &MenuS::BarkingDog);
}

void MenuS::BarkingDog() {
    playState(D_animtor1, "Barking");
    playState(D_animtor2, "Barking");
    playState(Zombie_hurt, "idle");
    playSound(AS_DogBarking);
    later("IdleStart", tempTime, &MenuS::IdleStart);
    later("ZombieIdle", kCarAttackAfterBark, &MenuS::ZombieIdle);
}

void MenuS::IdleStart() {
    if (AudioSource* s = AS_DogBarking.get()) s->stop();
    playState(D_animtor1, "Idlle2");
    playState(D_animtor2, "Idle2");
    // Of the 200 possible draws, 0 to 199, the 100 odd ones lead to a full reaction and the even
    // ones straight back to barking.
    if (drawBetween(0, 200) % 2 == 1)
        later("StartDReaction", kNextReaction, &MenuS::StartDReaction);
    else
        later("BarkingDog", kNextReaction, &MenuS::BarkingDog);
    for (float delay : kCarAttackAfterIdle) later("ZombieIdle", delay, &MenuS::ZombieIdle);
}

void MenuS::ZombieIdle() {
    // The multiples of 4 from 0 to 96 are 25 of the 100 possible draws, so the second attack is
    // the rarer one.
    if (drawBetween(0, 100) % 4 == 0) {
        playState(Zombie_Main, "attackoncar2");
        later("ZombieAttack2", kBlowSoundDelay, &MenuS::ZombieAttack2);
    } else {
        playState(Zombie_Main, "attackoncar1");
        later("ZombieAttack1", kBlowSoundDelay, &MenuS::ZombieAttack1);
    }
    later("Shakecar", kBlowDelay, &MenuS::Shakecar);
    later("hitoncar", kBlowDelay, &MenuS::hitoncar);
}

void MenuS::ZombieAttack1() { playSound(AS_ZombieAttack_1); }
void MenuS::ZombieAttack2() { playSound(AS_ZombieAttack_2); }
void MenuS::hitoncar() { playSound(AS_Hitoncar); }

void MenuS::Shakecar() {
    if (Object* car = Car.get())
        engine().service<TweenService>()->punchRotation(*car, {1, 0, 0}, kCarShakeDegrees,
                                                        kCarShakeSeconds);
}

void MenuS::Scream() {
    playState(Zombie_Main, "Scream");
    playSound(AS_ZombieAttack_1);
    // The upper bound is excluded, so the wait is 2, 3 or 4 seconds.
    later("ZombieIdle", float(drawBetween(2, 5)), &MenuS::ZombieIdle);
}

void MenuS::soundon() {
    if (engine().prefs().getInt(keys::kSound, 0) == 1) setVolumes(1);
}

void MenuS::soundoff() { setVolumes(0); }

// Sources at volume 0 are still played by the steps above. A new source must join this list to
// follow the sound switch.
void MenuS::setVolumes(float volume) {
    for (const Ref<AudioSource>* source : {&AS_DogIdle, &AS_DogBarking, &AS_ZombieAttack_1,
                                           &AS_ZombieAttack_2, &AS_ZombieScream, &AS_Hitoncar})
        if (AudioSource* s = source->get()) s->volume = volume;
}

}  // namespace velkrin
