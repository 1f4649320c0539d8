/*
 * Marks the walker as climbing on each stay callback and clears that on exit, when it also drops a
 * pending jump.
 */
#include "scenery/Ladder.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"

namespace velkrin {

namespace {
constexpr float kNoJumpAfterLeaving = 0.25f;
}

void Ladder::onTriggerStay(Collider& other) {
    auto* walker = other.object().getComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    // Climbing down with "Crouch" must not crouch the player on the way.
    const InputControl* input = walker->InputComponent.get();
    // Applies only while the forward input is near zero; a crouch held during forward movement is
    // left alone.
    if (std::abs(walker->inputY) < 0.1f && input && input->crouchHold) walker->crouchState = false;
}

void Ladder::onTriggerExit(Collider& other) {
    auto* walker = other.object().getComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->climbing = false;
    // Dated ahead of the clock: leaving at 10 s stores 10.25.
    walker->landStartTime = static_cast<float>(engine().time().time) + kNoJumpAfterLeaving;
    walker->jumpBtn = false;
    // Cleared whatever `playClimbingAudio` says, so a silent ladder does not mute the next one.
    walker->noClimbingSfx = false;
}

}  // namespace velkrin
