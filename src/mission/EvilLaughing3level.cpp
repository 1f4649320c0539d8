/*
 * Books two voice lines at the start, then measures the distance to the target each frame until it
 * is close enough to strike. A strike plays the attack, books a shake of the target and sets the
 * zombies' removal for later; KillAllZombie() removes them at once and silences the voices.
 */
#include "mission/EvilLaughing3level.h"

#include "mission/ActorRoutines.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

namespace velkrin {

void EvilLaughing3level::start() {
    if (!Target) Target = engine().find("Main Camera");  // a level file cannot name the player's view
    startRoutine("EvilLaughing", delayedSound(asEvilLaughing, kLaughAt));
    startRoutine("IWillKillYou", delayedSound(asIWillKillYou, kThreatAt));
}

void EvilLaughing3level::update() {
    if (!Target) return;
    TargetDistance = glm::distance(Target->transform().position(), transform().position());
    // Range alone is not enough: behavior must also read "SeeTarget".
    if (behavior == "SeeTarget" && TargetDistance <= kStrikeRange) strike();
}

void EvilLaughing3level::strike() {
    if (auto* animator = object().getComponent<Animator>()) animator->play("attack", 0, 0);
    if (asAttack) asAttack->play();
    invoke("Shakecamera", kShakeDelay, [this] { Shakecamera(); });
    if (AllZombie) engine().destroy(AllZombie.get(), kZombiesStay);
    // Leaving "SeeTarget" stops update() from striking again on every frame in range.
    behavior = "default";
}

void EvilLaughing3level::Shakecamera() {
    // The target is looked up again because it may have gone during the delay.
    if (Object* target = Target.get())
        engine().service<TweenService>()->punchRotation(*target, {1, 0, 0}, kShakeDegrees,
                                                        kShakeSeconds);
}

void EvilLaughing3level::KillAllZombie() {
    for (const Ref<AudioSource>* source : {&asEvilLaughing, &asIWillKillYou, &asAttack})
        if (AudioSource* s = source->get()) s->stop();
    if (AllZombie) engine().destroy(AllZombie.get());
}

}  // namespace velkrin
