/*
 * Plays a fixed scene in which each step books the next by timer, from eating through barking and
 * the lunge to the bite and the end. With timestop at 1 the bark comes at 1 s, the lunge at 3.5,
 * the bite at 4.5 and the end at 5.
 */
#include "mission/DogEating.h"

#include "mission/FlythroughCameraController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"

namespace velkrin {

namespace {
/// The fly-over's controller on the rig itself or on its "Camera".
FlythroughCameraController* flyover(Object& rig) {
    if (auto* own = rig.getComponent<FlythroughCameraController>()) return own;
    Object* camera = rig.find("Camera");
    return camera ? camera->getComponent<FlythroughCameraController>() : nullptr;
}
}  // namespace

void DogEating::start() {
    if (Dog_eatingSound) Dog_eatingSound->play();
    play("eat");
    invoke("stopsound", timestop, [this] { stopsound(); });
    // Replaces whatever agr was set to with this object's own agent, if it has one.
    agr = object().getComponent<NavAgent>();
    if (OtherDog) OtherDog->setActive(true);
}

void DogEating::play(const char* state) {
    if (auto* animator = object().getComponent<Animator>()) animator->play(state, 0, 0);
}

void DogEating::stopsound() {
    if (Dog_eatingSound) Dog_eatingSound->stop();
    if (Dog_Barking) Dog_Barking->play();
    play("Barking");
    invoke("Attackoncamera", kLungeAfterBark, [this] { Attackoncamera(); });
}

void DogEating::Attackoncamera() {
    // The target's position is read once, so the dog does not follow later movement.
    if (agr && Target) agr->setDestination(Target->transform().position());
    play("Run");
    invoke("dogbite", kBiteAfterLunge, [this] { dogbite(); });
    // Both delays count from the lunge, not from each other; finalstep must stay the later one
    // because it destroys the dog.
    invoke("finalstep", kEndAfterLunge, [this] { finalstep(); });
}

void DogEating::dogbite() {
    if (Dog_Bite) Dog_Bite->play();
    if (Dog_Barking) Dog_Barking->stop();
    play("attack");
}

void DogEating::finalstep() {
    if (Object* rig = FlyingCAmera.get())
        if (auto* controller = flyover(*rig)) controller->flyoverEnd();
    engine().destroy(&object());
}

}  // namespace velkrin
