#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class ClipPlayer;
class FPSRigidBodyWalker;
class InputControl;

/// The weapon's pivot node: the step, jump and landing nods of the weapon (clips
/// "WeaponPivotVert", "WeaponPivotJump" and "WeaponPivotLand" on its clip player, when the
/// weapon has them) and the switches of the free-aim dead zone, which is off by default.
class WeaponPivot : public Behaviour {
public:
    bool noDeadzoneAiming = false;
    bool deadzoneLooking = false;
    bool deadzoneZooming = false;
    bool swayLeadingMode = false;
    bool swayLeadingFollowCrosshair = true;
    float verticalSpeed = 1, horizontalSpeed = 1;
    float swayAmount = 1;
    float neutralSpeed = 0.2f;
    float animSpeed = 1;
    float pivotBobSpeed = 1;
    float maxFreeAimFOV = 15;
    /// Offsets the aim reads to tilt the weapon (zero while the dead zone is off).
    Vec3 mouseOffsetTarg{0};
    Vec3 animOffsetTarg{0};
    float sumX = 0, sumY = 0;

    Ref<ClipPlayer> animationComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<InputControl> InputComponent;

    /// One nod per step cycle, at the pace of the movement input.
    void PlayAnim();
    void PlayJumpAnim();
    void PlayLandAnim();
    void ToggleDeadzoneZooming() { deadzoneZooming = !deadzoneZooming; }
    void ToggleSwayLeadingMode() { swayLeadingMode = !swayLeadingMode; }
    /// The angle taken modulo 360 (keeping its sign), then clamped.
    static float ClampAngle(float angle, float min, float max);

private:
    void restart(const char* clip, float fade, float speed);
};

}  // namespace velkrin
