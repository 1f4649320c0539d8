/*
 * Coroutines that wait first and look up their target only afterwards.
 */
#include "mission/ActorRoutines.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace velkrin {

Routine delayedSound(Ref<AudioSource> source, float delay) {
    co_await wait(delay);
    if (AudioSource* s = source.get()) s->play();
}

// Parameters are taken by value because the coroutine still needs them after the caller has
// returned.
Routine delayedAnimation(Ref<Animator> animator, std::string state, float delay) {
    co_await wait(delay);
    if (Animator* a = animator.get()) a->play(state, 0, 0);
}

}  // namespace velkrin
