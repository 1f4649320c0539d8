#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// The player's movement state as the weapons read it.
class FPSRigidBodyWalker : public Behaviour {
public:
    bool sprintActive = false;
    bool sprintReload = false;
    bool cancelSprint = false;
    bool forwardSprintOnly = false;
    bool canRun = false;
    bool moving = false;
    bool crouched = false;
    bool prone = false;
    bool crawling = false;
    bool grounded = true;
    bool jumping = false;
    float fallingDistance = 0;
    bool holdingObject = false;
    /// Under water.
    bool holdingBreath = false;
    bool lowerGunForSwim = false;
    bool lowerGunForClimb = false;
    bool hideWeapon = false;
    bool playerParented = false;
    float inputX = 0;
    float inputY = 0;
    float playerHeightMod = 0;
    Vec3 velocity{0};
};

}  // namespace velkrin
