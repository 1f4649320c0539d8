/*
 * Turns the camera's rotation between two frames into weapon lag. Each update has swayAmounts
 * choose the gains for the current stance, measures the pitch and yaw change, hands a limited side
 * and raise offset to Ironsights, and sets its own local rotation from lag, walk bob, shot kick
 * and lean. The last camera angles and the damping velocity carry over between frames; start seeds
 * the angles when a camera is set, so the first frame does not see a false turn.
 */
#include "player/GunSway.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/math/SmoothDamp.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HorizontalBob.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"

namespace velkrin {

namespace {
constexpr float kBobAngleRate = 60;  // degrees per second the walk and sprint bob angles change

Vec2 pitchAndYaw(const Transform& t) {
    Vec3 e = t.eulerAngles();
    return {e.x, e.y};
}
}  // namespace

void GunSway::start() {
    // Scaled in place, so a second call would apply the amounts twice.
    gunBobRoll *= walkBobRollAmount;
    gunBobYaw *= walkBobYawAmount;
    sprintBobYawAmount = math::clamp01(sprintBobYawAmount);
    sprintBobRollAmount = math::clamp01(sprintBobRollAmount);
    if (!PlayerWeaponsComponent) PlayerWeaponsComponent = object().getComponent<PlayerWeapons>();
    if (cameraObj) lastAngles_ = pitchAndYaw(cameraObj->transform());
}

void GunSway::swayAmounts(float dt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const WeaponBehavior* weapon =
        PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                               : nullptr;
    bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    swayVal = aiming ? swayAmount * 0.5f : swayAmount;
    float unzoomed = weapon ? weapon->swayAmountUnzoomed : 1;
    float zoomedAmt = weapon ? weapon->swayAmountZoomed : 1;
    if (walker.canRun) {
        swingAmt = swayVal * 0.02f * unzoomed;
        swingSpeed = swayVal * 0.000025f * unzoomed;
        rollSpeed = 0;
        // With both yaw amounts at 1, the yaw factor runs from -16 when walking to 12 when
        // sprinting: 28 degrees in about 0.47 s. The change of sign reverses the turn that the bob
        // gives.
        gunBobYaw = std::min(gunBobYaw + kBobAngleRate * dt, 12 * sprintBobYawAmount);
        gunBobRoll = std::min(gunBobRoll + kBobAngleRate * dt, 15 * sprintBobRollAmount);
        return;
    }
    gunBobYaw = std::max(gunBobYaw - kBobAngleRate * dt, -16 * walkBobYawAmount);
    gunBobRoll = std::max(gunBobRoll - kBobAngleRate * dt, 15 * walkBobRollAmount);
    bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    bool melee = weapon && weapon->meleeSwingDelay != 0;
    if (!aiming || reloading || melee) {
        swingAmt = swayVal * 0.035f * unzoomed;
        swingSpeed = swayVal * 0.00015f * unzoomed;
        rollSpeed = rollSwayAmount * 0.025f * unzoomed;
    } else {
        // With swayAmount and the weapon factors at 1, swayVal is 0.5 here, so the side limit is
        // 0.0125 against 0.035 from the hip.
        swingAmt = swayVal * 0.025f * zoomedAmt;
        swingSpeed = swayVal * 0.0001f * zoomedAmt;
        rollSpeed = rollSwayAmount * 0.075f * zoomedAmt;
    }
}

void GunSway::update() {
    const Time& t = engine().time();
    // The lag is divided by dt further down, so a zero step has to stop here.
    if (t.timeScale <= 0 || t.deltaTime <= 0 || !cameraObj || !FPSWalkerComponent) return;
    float dt = t.deltaTime;
    swayAmounts(dt);
    // The weapon trails the view by one frame's turn.
    Vec2 angles = pitchAndYaw(cameraObj->transform());
    float lagPitch = math::deltaAngle(lastAngles_.x, angles.x);
    float lagYaw = math::deltaAngle(lastAngles_.y, angles.y);
    lastAngles_ = angles;
    bool forced =
        MouseLookComponent && t.time - MouseLookComponent->playerMovedTime < 0.2f * t.timeScale;
    // Only the offsets are zeroed; the roll and pitch below still follow the measured turn.
    if (forced) {
        localRaise = localSide = 0;
    } else if (dzAiming && MouseLookComponent && MouseLookComponent->InputComponent) {
        localRaise = MouseLookComponent->InputComponent->lookY * -0.002f;
        localSide = MouseLookComponent->InputComponent->lookX * -0.002f;
    } else {
        localRaise = -lagPitch * swingSpeed / dt;  // pitching down (positive) lowers the gun
        // A yaw of 3 degrees in 1/60 s at a swingSpeed of 0.00015 gives -0.027.
        localSide = -lagYaw * swingSpeed / dt;
    }
    if (Ironsights* sights = IronsightsComponent.get()) {
        // The limits need a swingAmt of zero or more, since std::clamp requires ordered bounds.
        // The zero upper bound on raise lets sway lower the weapon but not lift it.
        sights->side = std::clamp(localSide, -swingAmt, swingAmt);
        sights->raise = std::clamp(localRaise, -swingAmt, 0.0f);
    }
    float ease = math::clamp01(5 * dt);
    // Dividing by dt * 60 expresses the turn per frame at 60 frames per second. While sprinting
    // rollSpeed is 0, so both angles ease back to zero.
    localRoll = math::lerp(localRoll, -3 * rollSpeed * lagYaw / (dt * 60), ease);
    localPitch = math::lerp(localPitch, -3 * rollSpeed * lagPitch / (dt * 60), ease);
    const WeaponBehavior* weapon =
        PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                               : nullptr;
    float kickRoll = weapon && weapon->shooting ? weapon->randZkick : 0;
    zDamp = math::smoothDampAngle(zDamp, kickRoll, zDampVelocity_, 0.075f, dt);
    float bob = HorizontalBobComponent ? HorizontalBobComponent->dampOrg : 0;
    float lean = FPSWalkerComponent->leanPos;
    transform().setLocalEulerAngles(
        {localPitch, bob * gunBobYaw, zDamp + localRoll - bob * gunBobRoll - 10 * lean});
}

}  // namespace velkrin
