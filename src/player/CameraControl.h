#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class FPSRigidBodyWalker;
class HorizontalBob;
class InputControl;
class Ironsights;
class SmoothMouseLook;
class VerticalBob;

/// On the main camera: places the camera rig at the player's eyes with the walk bob and the
/// lean, follows the body smoothly between physics steps, dips the view on landing and rolls
/// it with strafing and turning. The shots' kick tilts the camera itself and settles back.
/// `playerObj` and `weaponObj` are how other behaviours find the player and the weapon holder.
class CameraControl : public Behaviour {
public:
    Ref<Object> gun;
    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    Ref<Object> cameraRig;  // the node placed at the eyes (the look turns it)
    /// An orbiting third-person view is not part of this game; the switch stays off.
    bool allowThirdPerson = false;
    bool thirdPersonActive = false;
    /// The view is turning on its own (a cut-scene move): no firing.
    bool rotating = false;
    float camSmoothSpeed = 0.075f;
    float returnSpeedAmt = 4;
    float landTime = 0.35f;
    float landAmt = 20;
    /// When the player was last moved in bulk: the camera follows unsmoothed for 0.75 s.
    float movingTime = -10;
    Vec3 bobAngles{0};
    float rollAmt = 0;
    float lookRollAmt = 0;
    float landValue = 0;

    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<HorizontalBob> HorizontalBobComponent;
    Ref<VerticalBob> VerticalBobComponent;
    Ref<SmoothMouseLook> MouseLookComponent;

    void start() override;
    void lateUpdate() override;

    /// The angle taken modulo 360 (keeping its sign), then clamped.
    static float ClampAngle(float angle, float min, float max);

private:
    void follow(float dt);
    void landingDip(float dt);
    void viewAngles(float dt);

    Vec3 smoothedFeet_{0}, followVelocity_{0};
    float lerpSpeedAmt_ = 0;
    bool placed_ = false;
    bool wasGrounded_ = true;
    float landStart_ = -10;
    Quat lastView_{1, 0, 0, 0};  // the bob and roll applied last frame
};

}  // namespace velkrin
