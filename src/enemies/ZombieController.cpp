/*
 * Starts the chosen clip on the assigned animator, or on one found from this object down; an empty
 * name leaves the animator alone.
 */
#include "enemies/ZombieController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"

namespace velkrin {

void ZombieController::start() {
    if (!anim) anim = object().getComponentInChildren<Animator>(true);
    if (anim && !animationName.empty()) anim->play(animationName);
}

}  // namespace velkrin
