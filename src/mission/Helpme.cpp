/*
 * Sets up a survivor's intro as delayed steps, then checks two things each frame: a skipped
 * fly-over, which starts the run early, and the distance to the target, which triggers the attack
 * animation. The voices and the talking are scheduled only for the first-person view.
 */
#include "mission/Helpme.h"

#include "mission/ActorRoutines.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "state/PlayerPref.h"

namespace velkrin {

void Helpme::start() {
    anim = object().getComponent<Animator>();
    agr = object().getComponent<NavAgent>();
    if (IsFirstPerson) {
        startRoutine("FlyVoice", delayedSound(asFlycamera, kFlyVoiceAt));
        startRoutine("Plea", delayedSound(asPleaseHelpme, kPleaAt));
        invoke("Talkanimation", kPleaAt, [this] { Talkanimation(); });
    }
    startRoutine("Run", delayedAnimation(anim, "Run", kRunAt));
    invoke("setDestination", kRunAt, [this] { setDestination(); });
    engine().destroy(&object(), kLifetime);
}

void Helpme::update() {
    // The skip flag can stay set for many frames, so isSetTarget lets the early run start just
    // once.
    if (PlayerPref::isSkipCamera && !isSetTarget) {
        startRoutine("RunNow", delayedAnimation(anim, "Run", 0));
        setDestination();
        // Otherwise the talk animation due at 9 s would cut into a run begun earlier.
        cancelInvoke("Talkanimation");
        isSetTarget = true;
    }
    if (!Target) return;
    TargetDistance = glm::distance(Target->transform().position(), transform().position());
    if (behavior == "SeeTarget" && TargetDistance <= kNearRange) {
        if (Animator* a = anim.get()) a->play("attack", 0, 0);
        behavior = "default";
    }
}

void Helpme::Talkanimation() {
    if (Animator* a = anim.get()) a->play("Talk", 0, 0);
}

void Helpme::setDestination() {
    if (agr && Target) agr->setDestination(Target->transform().position());
}

}  // namespace velkrin
