/*
 * Drives the player's walker over a ledge by overwriting its climbing state and input on each stay
 * callback, and undoes the climbing flags on exit.
 */
#include "scenery/EdgeClimbTrigger.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSRigidBodyWalker.h"

namespace velkrin {

void EdgeClimbTrigger::onTriggerStay(Collider& other) {
    auto* walker = other.object().getComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    // A velocity change ignores mass: each call adds 0.3 to the upward speed by default, so the
    // pull builds up while contact lasts.
    if (Rigidbody* body = walker->RigidbodyComponent.get())
        body->addForce({0, upwardPullForce, 0}, ForceMode::VelocityChange);
    walker->climbing = true;
    walker->noClimbingSfx = true;
    walker->inputY = 1;
    walker->grounded = true;
    walker->jumpBtn = false;
}

void EdgeClimbTrigger::onTriggerExit(Collider& other) {
    auto* walker = other.object().getComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->climbing = false;
    walker->noClimbingSfx = false;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

}  // namespace velkrin
