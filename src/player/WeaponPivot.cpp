/*
 * Plays the weapon's step, jump and landing nods on its clip player. The three play calls pick a
 * clip, a fade and a speed and share one helper, which does nothing when the player or the clip is
 * absent.
 */
#include "player/WeaponPivot.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"

namespace velkrin {

float WeaponPivot::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

void WeaponPivot::restart(const char* clip, float fade, float speed) {
    ClipPlayer* clips = animationComponent.get();
    if (!clips || !clips->hasClip(clip)) return;
    if (AnimationState* s = (*clips)[clip]) {
        s->time = 0;
        s->speed = speed;
    }
    clips->crossFade(clip, fade);
}

void WeaponPivot::PlayAnim() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // The larger axis sets the pace, so inputs of 0.5 and -1 give 1 and a diagonal step nods no
    // faster than a straight one.
    float pace = walker ? std::max(std::abs(walker->inputX), std::abs(walker->inputY)) : 1;
    restart("WeaponPivotVert", 0.01f, pivotBobSpeed * pace);
}

void WeaponPivot::PlayJumpAnim() {
    if (FPSWalkerComponent && !FPSWalkerComponent->jumpingAnims) return;
    restart("WeaponPivotJump", 0.1f, animSpeed);
}

void WeaponPivot::PlayLandAnim() {
    if (FPSWalkerComponent && !FPSWalkerComponent->jumpingAnims) return;
    restart("WeaponPivotLand", 0.1f, animSpeed);
}

}  // namespace velkrin
