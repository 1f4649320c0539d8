#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;

/// On the weapon holder: the weapon lags behind the camera's turns (a sideways and upward
/// offset handed to the aim, a roll and pitch of its own), rolls with the walk cycle and the
/// lean, and twists with the kick of the shots.
class GunSway : public Behaviour {
public:
    float dampSpeed = 0.001f;
    float swingAmt = 0.035f;
    float swingSpeed = 9;
    float rollSpeed = 0;
    float gunBobRoll = 10, gunBobYaw = 16;
    float swayAmount = 1;
    float swayVal = 1;
    float rollSwayAmount = 1;
    float walkBobYawAmount = 1, walkBobRollAmount = 1;
    float sprintBobYawAmount = 1, sprintBobRollAmount = 1;
    bool dzAiming = false;
    float localSide = 0, localRaise = 0, localRoll = 0, localPitch = 0, zDamp = 0;

    Ref<Object> cameraObj;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<HorizontalBob> HorizontalBobComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;

    void start() override;
    void update() override;

private:
    void swayAmounts(float dt);
    Vec2 lastAngles_{0};  // the camera's pitch and yaw one frame ago
    float zDampVelocity_ = 0;
};

}  // namespace velkrin
