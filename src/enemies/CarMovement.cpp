/*
 * Runs the car through a chain of states kept in behavior: the drive routine enters "FirstTarget",
 * update moves on to "SecondTarget" at the first point, and arrive closes the chain with
 * "default". Until the routine sets driving_, update does nothing. The timer started on arrival
 * destroys the passengers but not the car.
 */
#include "enemies/CarMovement.h"

#include <limits>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "state/MissionPlay.h"
#include "state/PlayerPref.h"

namespace velkrin {

void CarMovement::start() {
    if (!agr) agr = object().getComponent<NavAgent>();
    for (const Ref<Object>& passenger : Zombie) {
        Object* body = passenger ? passenger->find("Zombie") : nullptr;
        if (auto* anim = body ? body->getComponent<Animator>() : nullptr) anim->play("carattack");
    }
    if (Fire) Fire->setActive(false);
    startRoutine("drive", driveOncePlaying());
}

/// The car sets off with the player's controls, so that the crash happens in the player's
/// sight rather than during the briefing.
Routine CarMovement::driveOncePlaying() {
    MissionPlay play(engine());
    while (!play.playing()) co_await nextFrame();
    if (agr && P1) agr->setDestination(P1->transform().position());
    behavior = "FirstTarget";
    driving_ = true;
    invoke("Delaysound", kSoundAfter, [this] { Delaysound(); });
}

void CarMovement::Delaysound() {
    if (sound_engine && PlayerPref::IsSoundOn) sound_engine->play();
    if (sound_Monster) sound_Monster->volume = 0.5f;
}

float CarMovement::distanceTo(const Ref<Object>& point) const {
    // Infinity fails both arrival tests in update, so a car without P1 stays in "FirstTarget" and
    // one without P2 stays in "SecondTarget".
    if (!point) return std::numeric_limits<float>::infinity();  // nowhere to arrive
    return glm::distance(point->transform().position(), transform().position());
}

void CarMovement::update() {
    if (!driving_) return;
    if (behavior == "FirstTarget") {
        TargetDistance = distanceTo(P1);
        if (TargetDistance > kAtFirst) return;
        if (agr && P2) agr->setDestination(P2->transform().position());
        behavior = "SecondTarget";
        if (sound_CarCrash && PlayerPref::IsSoundOn) sound_CarCrash->play();
        if (sound_engine) sound_engine->stop();
    } else if (behavior == "SecondTarget") {
        TargetDistance = distanceTo(P2);
        if (TargetDistance <= kAtSecond && !IsReachAtTarget) arrive();
    }
}

void CarMovement::arrive() {
    invoke("attacktoplayer", kPassengersStay, [this] { attacktoplayer(); });
    IsReachAtTarget = true;
    behavior = "default";
    // The agent goes off before the obstacle comes on, so the car is not a moving agent and an
    // obstacle at the same time.
    if (agr) agr->setEnabled(false);
    if (auto* obstacle = object().getComponent<NavObstacle>()) obstacle->setEnabled(true);
    if (Fire) Fire->setActive(true);
}

void CarMovement::attacktoplayer() {
    for (Ref<Object>& passenger : Zombie)
        if (passenger) engine().destroy(passenger.get());
    // The entries refer to objects just handed to destroy, so the list is emptied with them.
    Zombie.clear();
}

}  // namespace velkrin
