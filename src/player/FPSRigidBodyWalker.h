#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// The player's movement on foot: walking and sprinting along the look's heading, stopped
/// and slid along by walls, and the movement state the weapons read.
class FPSRigidBodyWalker : public Behaviour {
public:
    float walkSpeed = 3.2f;
    float sprintSpeed = 6.0f;
    float radius = 0.4f;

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

    void start() override;
    void update() override;

private:
    Ref<Object> heading_;  // the camera rig: the look's heading
    /// How far the player can go along `direction` before touching something.
    float freeDistance(const Vec3& direction, float wanted) const;
};

}  // namespace velkrin
