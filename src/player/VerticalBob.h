#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class FPSRigidBodyWalker;
class Footsteps;
class WeaponPivot;

/// The up-and-down walk oscillator: the eye height with its bob, the bob angles of the
/// camera, and one footstep per cycle.
class VerticalBob : public Behaviour {
public:
    float bobbingSpeed = 12;
    float bobbingAmount = 0;  // set every frame by the aim, like the three below
    float rollingAmount = 0, yawingAmount = 0, pitchingAmount = 0;
    float idleBobAmt = 1, swimBobAmt = 1;
    float timer = 0, timerRoll = 0;
    float waveslice = 0;
    float translateChange = 0;
    float midpoint = 0.9f;  // the walker's eye height above the capsule's centre
    float idleYBob = 0;
    float dampOrg = 0.9f;  // the eye height with its bob, metres above the capsule's centre
    float dampTo = 0.9f;
    Vec3 tempLocalEulerAngles{0};  // pitch, yaw and roll of the bob, degrees

    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<WeaponPivot> WeaponPivotComponent;

    void start() override;
    void update() override;

private:
    void stepCycle();
    float dampVelocity_ = 0;
};

}  // namespace velkrin
