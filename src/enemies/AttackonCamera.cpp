/*
 * Keeps the screamer idle until the player is near, then in one frame starts the scream, a path to
 * the player and the timer that destroys it.
 */
#include "enemies/AttackonCamera.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "state/PlayerPref.h"

namespace velkrin {

void AttackonCamera::start() {
    if (!Zombie) Zombie = object().find("Zombie");
    if (!Target) Target = engine().find("FPS Player");
    if (!agr) agr = object().getComponent<NavAgent>();
    play("Zombie Idle");
}

void AttackonCamera::play(const char* state) {
    if (!Zombie) return;
    if (auto* anim = Zombie->getComponent<Animator>()) anim->play(state);
}

void AttackonCamera::update() {
    if (!Target) return;
    TargetDistance = glm::distance(Target->transform().position(), transform().position());
    // A distance of exactly 4.5 triggers it. The state changes right after this test, so later
    // frames start neither a second scream nor a second timer, and the path is set once, to where
    // the player stood at that moment.
    if (behavior != "SeeTarget" || TargetDistance > kTriggerDistance) return;
    behavior = "default";
    play("Scream");
    if (sound_scream && PlayerPref::IsSoundOn) sound_scream->play();
    invoke("attacktoplayer", kChargeSeconds, [this] { attacktoplayer(); });
    // The lunge: it rushes the player while it shrieks.
    if (agr) agr->setDestination(Target->transform().position());
}

void AttackonCamera::attacktoplayer() {
    if (sound_scream) sound_scream->stop();
    engine().destroy(&object());
}

}  // namespace velkrin
