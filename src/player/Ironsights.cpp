/*
 * Works out the weapon's position and the field of view of both cameras each frame. update decides
 * whether the aim is allowed, lets noise and movementPose prepare scales and offsets, then has
 * aimPose or hipPose build nextPos_, choose the easing times and drive the two bob components. It
 * smooths that target, adds walk bob and recoil, and moves the weapon in hand. The order matters:
 * both poses read offsets from movementPose, and aimPose replaces its nextFov. GunSway supplies
 * side and raise from outside.
 */
#include "player/Ironsights.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Noise.h"
#include "platform/math/SmoothDamp.h"
#include "platform/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HorizontalBob.h"
#include "player/InputControl.h"
#include "player/PlayAudioAtPos.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/VerticalBob.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kSideRate = 16;   // per second, sprint and strafe side offsets
constexpr float kBobRowRate = 1;  // bob amounts move toward their row per second
constexpr float kPoseHoldAfterStart = 0.3f;
// The scope's strongest zoom to a fish-eye; the view model's camera never narrows so far
// that the gun fills the screen.
constexpr float kMinFov = 4, kMaxFov = 170, kMinWeaponFov = 30;
// These values index perlinScales, perlinSpeeds, perlinFactors, CamBobAmts and each weapon's
// perlinBobAmts, so the order here must match the order of those arrays.
enum NoiseState { kStanding, kAiming, kCrouching, kProne, kSprinting };
}  // namespace

void Ironsights::start() {
    if (!FPSPlayerComponent) FPSPlayerComponent = object().getComponent<FPSPlayer>();
    if (!FPSWalkerComponent) FPSWalkerComponent = object().getComponent<FPSRigidBodyWalker>();
    if (!HorizontalBobComponent) HorizontalBobComponent = object().getComponent<HorizontalBob>();
    if (!VerticalBobComponent) VerticalBobComponent = object().getComponent<VerticalBob>();
    if (!InputComponent) InputComponent = object().getComponent<InputControl>();
    if (mainCamera) newFov = nextFov = defaultFov;
}

float Ironsights::now() const {
    return static_cast<float>(engine().time().time);
}

WeaponBehavior* Ironsights::weaponInHand() const {
    return PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                                  : nullptr;
}

// The player's zoomed flag is only a request, and any test here can refuse it for this frame. A
// null weapon gives false, which is why aimPose can use its weapon without a check.
bool Ironsights::aimAllowed(const WeaponBehavior* weapon) const {
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (!player || !player->zoomed || !weapon || weapon->weaponNumber == 0) return false;
    if (player->hitPoints <= 1 || reloading) return false;
    if (now() <= weapon->startTime + weapon->readyTime) return false;
    // Out of the sprint pose first.
    if (FPSWalkerComponent && FPSWalkerComponent->canRun) return false;
    // A blocking weapon that cannot shoot from the block leaves the pose after a shot: with a shot
    // at 5.0 s and a fireRate of 0.5, aiming returns just after 5.5 s.
    if (weapon->zoomIsBlock && !weapon->shootFromBlock &&
        now() - weapon->shootStartTime <= weapon->fireRate)
        return false;
    return true;
}

void Ironsights::noise(const WeaponBehavior* weapon, float t) {
    // Reset every frame, so the factors are neutral whenever the noise is switched off.
    widthNoise_ = weaponNoise_ = camBobNoise = 1;
    if (!usePerlinNoise) return;
    const FPSRigidBodyWalker& w = *FPSWalkerComponent;
    // The first match wins: aiming hides every other state, and a crouched player who can run uses
    // the sprint entry.
    int k = aimed        ? kAiming
            : w.canRun   ? kSprinting
            : w.crouched ? kCrouching
            : w.prone    ? kProne
                         : kStanding;
    weaponNoise_ = weapon ? weapon->perlinBobAmts[k] : 1;
    camBobNoise = CamBobAmts[k];
    float s = perlinScales[k], v = perlinSpeeds[k], b = perlinFactors[k];
    // The factor b sets how deep the noise cuts. With s at 1 and b at 0.3, noise between 0 and 1
    // gives a width between 0.7 and 1.
    widthNoise_ = s * math::gradientNoise01(t * v, 0) * b + (1 - b);
}

// Prepares offsets for the pose functions and moves nothing itself. It separates standing still,
// sprinting and all other movement; a null weapon gets fixed fallback values.
void Ironsights::movementPose(const WeaponBehavior* weapon, float dt) {
    const FPSRigidBodyWalker& w = *FPSWalkerComponent;
    float t = now();
    bool low = w.crouched || w.midPos < 0.85f * w.standingCamHeight;
    Vec3 unzoom = weapon ? weapon->weaponUnzoomPosition : Vec3(-0.02f, 0.0127f, 0);
    Vec3 sprintPos = weapon ? weapon->weaponSprintPosition : Vec3(0.075f, 0.0075f, 0);
    float idle = weapon ? weapon->idleSwayAmt : 1;
    float amplitude = 0.0012f * idle;
    if (w.swimming) amplitude = 0.003f * (weapon ? weapon->swimIdleSwayAmt : 1);
    // Assigned last, so the aiming amplitude also wins over the swimming one.
    if (aimed) amplitude = 0.0005f * (weapon ? weapon->zoomIdleSwayAmt : 1);
    idleX_ = idleY_ = 0;
    if (!w.moving) {
        nextFov = defaultFov;
        horizontalGunPosAmt = unzoom.x;
        sprintSideOffset_ = math::moveTowards(sprintSideOffset_, 0, 0.25f * dt);
        // A divisor, not a strength: the larger sprintBob_ is, the smaller the weapon's bob
        // becomes.
        sprintBob_ = 96;
        bool crouchPose = low && !aimed && !reloading;
        bobMove_ = crouchPose ? (weapon ? weapon->weaponCrouchYPosition : -0.005f) : 0;
        sideMove_ = crouchPose ? -0.0125f : 0;
        idleX_ = std::sin(1.25f * t) * amplitude;
        idleY_ = std::sin(1.5f * t) * amplitude;
    } else if (w.sprintActive && !w.crouched && !w.cancelSprint && !aimed && !w.jumping &&
               w.fallingDistance < 0.75f) {
        sprintBob_ = 128;
        bool reloadAllowed = !reloading || w.sprintReload;
        if (reloadAllowed) {
            // With forwardSprintOnly set, a purely sideways sprint keeps the default view.
            bool widen = !w.prone && (w.forwardSprintOnly ? w.inputY != 0 : true);
            nextFov = widen ? sprintFov : defaultFov;
            if (!reloading) {
                sprintSideOffset_ =
                    math::moveTowards(sprintSideOffset_, sprintPos.x, kSideRate * dt);
                gunRunSide = 2;
                // From 1 to 1.4 takes 1.6 s, so the vertical bob grows as the sprint goes on.
                gunRunUp = std::min(gunRunUp + 0.25f * dt, 1.4f);
                horizontalGunPosAmt = unzoom.x + sprintSideOffset_;
                sideMove_ = 0;
                bobMove_ = gunup + sprintPos.y;
            } else {
                gunRunSide = gunRunUp = 1;
                sprintBob_ = 216;
                bobMove_ = sideMove_ = 0;
                sprintSideOffset_ = math::moveTowards(sprintSideOffset_, 0, kSideRate * dt);
            }
        } else {
            gunRunSide = gunRunUp = 1;
            nextFov = defaultFov;
            bobMove_ = -0.01f;
            if (!w.prone) switchMove = 0;
        }
    } else {
        sprintSideOffset_ = math::moveTowards(sprintSideOffset_, 0, kSideRate * dt);
        gunRunSide = gunRunUp = 1;
        horizontalGunPosAmt = unzoom.x + sprintSideOffset_;
        nextFov = defaultFov;
        if (reloading) {
            sprintBob_ = 216;
            bobMove_ = sideMove_ = 0;
        } else if (aimed) {
            sprintBob_ = 96;
            bobMove_ = 0;
        } else {
            sprintBob_ = 216;
            bobMove_ = low ? (weapon ? weapon->crouchWalkYPosition : -0.01f)
                           : (weapon ? weapon->weaponWalkYPosition : -0.008f);
            sideMove_ = low ? -0.0125f : 0;
        }
    }
    float walkX = weapon ? weapon->walkBobAmountX : 1, walkY = weapon ? weapon->walkBobAmountY : 1;
    if (w.canRun && weapon) {
        walkX = weapon->sprintBobAmountX;
        walkY = weapon->sprintBobAmountY;
    }
    // A weapon amount of 2 turns a sprintBob_ of 216 into a divisor of 108 and so doubles the bob.
    // At 128 per second, going from 96 to 216 takes about 0.94 s, which hides the change of
    // stance.
    sprintBobAmtX_ = math::moveTowards(sprintBobAmtX_, sprintBob_ / walkX, 128 * dt);
    sprintBobAmtY_ = math::moveTowards(sprintBobAmtY_, sprintBob_ / walkY, 128 * dt);
}

// `rate` is the largest change per call, so a switch of rows blends rather than jumps. In the air
// the row is ignored and everything fades to zero, the three angles twice as fast as the offsets.
void Ironsights::bobToward(const BobRow& row, float rate, bool airborne) {
    if (airborne) {
        HBamt = math::moveTowards(HBamt, 0, rate);
        GBamt = math::moveTowards(GBamt, 0, rate);
        HRamt = math::moveTowards(HRamt, 0, 2 * rate);
        HYamt = math::moveTowards(HYamt, 0, 2 * rate);
        HPamt = math::moveTowards(HPamt, 0, 2 * rate);
        return;
    }
    HBamt = math::moveTowards(HBamt, row.horizontal, rate);
    GBamt = math::moveTowards(GBamt, row.vertical, rate);
    HPamt = math::moveTowards(HPamt, row.pitch, rate);
    HRamt = math::moveTowards(HRamt, row.roll, rate);
    HYamt = math::moveTowards(HYamt, row.yaw, rate);
}

void Ironsights::setOscillators(float verticalSpeed, float horizontalSpeed, float smoothDt) {
    // The amounts grow with the frame time because their readers divide by it. In update, 100 *
    // smoothDt times 0.12 / smoothDt leaves 12, so the weapon's bob does not depend on the frame
    // rate.
    float scale = 100 * smoothDt;
    if (HorizontalBob* h = HorizontalBobComponent.get()) {
        h->bobbingSpeed = horizontalSpeed;
        h->bobbingAmount = HBamt * scale;
    }
    if (VerticalBob* v = VerticalBobComponent.get()) {
        v->bobbingSpeed = verticalSpeed;
        v->bobbingAmount = GBamt * scale;
        v->rollingAmount = HRamt * scale;
        v->yawingAmount = HYamt * scale;
        v->pitchingAmount = HPamt * scale;
    }
}

void Ironsights::playSightsSound(const ClipRef& clip) const {
    if (!PlayerPref::IsSoundOn || !clip || !mainCamera) return;
    PlayAudioAtPos::PlayClipAt(clip, mainCamera->object().transform().position(), 1, 0,
                               engine().time().timeScale);
}

void Ironsights::aimPose(const WeaponBehavior* weapon, float smoothDt) {
    const FPSRigidBodyWalker& w = *FPSWalkerComponent;
    float dt = engine().time().deltaTime;
    // Runs once on entering the aim, to drop the offset left from the hip bob; hipPose resets the
    // flag and does the same on the way back.
    if (!zoomInit_) {
        if (HorizontalBobComponent) HorizontalBobComponent->translateChange = 0;
        if (VerticalBobComponent) VerticalBobComponent->translateChange = 0;
        zoomInit_ = true;
    }
    strafeSideAmt_ =
        math::moveTowards(strafeSideAmt_, reloading ? 0 : weapon->strafeSideZoom, kSideRate * dt);
    const Vec3& zoom = weapon->weaponZoomPosition;
    // Sway counts for two thirds here: a side of 0.03 moves the aimed weapon by 0.02, while
    // hipPose applies it in full.
    nextPos_ = {gunPosSide + idleX_ + zoom.x + side / 1.5f + w.inputX * 0.1f * strafeSideAmt_,
                idleY_ + zoom.y + raise / 1.5f + bobMove_ + switchMove + climbMove + jumpAmt +
                    jumpmove + gunPosUp,
                zoom.z + gunPosBack};
    // The sniper follows the zoom slider while the scope view is open, its own zoom otherwise.
    bool scope = PlayerPref::CurrentWeaponName == "Sniper" && PlayerPref::IsZoom;
    nextFov = scope ? static_cast<float>(PlayerPref::Fov) : weapon->zoomFOV;
    // Each pose flips this flag after its sound, so a sound plays once per change of pose and not
    // every frame.
    if (zoomSfxState) {
        playSightsSound(sightsUpSnd);
        zoomSfxState = false;
    }
    FovSmoothSpeed = yDampSpeed_ = 0.09f;
    zDampSpeed_ = 0.15f;
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) walker->zoomSpeed = true;
    bobToward(zoomBobRow, smoothDt * kBobRowRate, false);
    float speed = zoomBobRow.speed;
    // The horizontal speed is half the vertical one. A row speed of 12 gives 12 and 6, or 6 and 3
    // while swimming.
    setOscillators(speed * (w.swimming ? 0.5f : 1), speed * (w.swimming ? 0.25f : 0.5f), smoothDt);
}

void Ironsights::hipPose(const WeaponBehavior* weapon, float smoothDt) {
    FPSRigidBodyWalker& w = *FPSWalkerComponent;
    float dt = engine().time().deltaTime;
    if (zoomInit_) {
        if (HorizontalBobComponent) HorizontalBobComponent->translateChange = 0;
        if (VerticalBobComponent) VerticalBobComponent->translateChange = 0;
        zoomInit_ = false;
    }
    FovSmoothSpeed = 0.18f;
    zDampSpeed_ = 0.1f;
    bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    yDampSpeed_ = switching ? 0.2f : 0.18f;
    Vec3 unzoom = weapon ? weapon->weaponUnzoomPosition : Vec3(-0.02f, 0.0127f, 0);
    // Needs a positive smoothDt, which update checks before it calls.
    float hScale = 0.12f / smoothDt;
    float hChange = HorizontalBobComponent ? HorizontalBobComponent->translateChange : 0;
    float bobDir = HorizontalBobComponent && HorizontalBobComponent->waveslice != 0 ? 1.0f : -1.0f;
    // The depth follows the sideways bob, so the weapon also shifts back and forth while walking;
    // prone leaves that part out.
    nextPos_ = {
        side + idleX_ + gunPosSide + sideMove_ + horizontalGunPosAmt + w.leanAmt / 60 +
            w.inputX * 0.1f * strafeSideAmt_,
        raise + idleY_ + bobMove_ + climbMove + switchMove + jumpAmt + jumpmove + gunPosUp +
            unzoom.y,
        unzoom.z + gunPosBack +
            (w.prone ? 0
                     : hChange * hScale * bobDir * 0.003f * (weapon ? weapon->zBobWalk : 0.5f))};
    w.zoomSpeed = false;
    if (!zoomSfxState) {
        playSightsSound(sightsDownSnd);
        zoomSfxState = true;
    }
    bool airborne = !w.grounded;
    float rate = smoothDt * kBobRowRate;
    bool fireHeld = InputComponent && InputComponent->fireHold;
    // Stricter than the sprint test in movementPose: it also asks for full standing height and no
    // held fire button, so holding fire brings the walking bob back.
    bool sprintingForward = w.sprintActive && (w.inputY != 0 || !w.forwardSprintOnly) &&
                            !w.cancelSprint && !w.crouched && !w.prone &&
                            w.midPos >= w.standingCamHeight && !fireHeld;
    if (sprintingForward) {
        strafeSideAmt_ = math::moveTowards(
            strafeSideAmt_, reloading ? 0 : (weapon ? weapon->strafeSideSprint : 0.2f),
            kSideRate * dt);
        bobToward(sprintBobRow, rate, airborne);
        setOscillators(sprintBobRow.speed, sprintBobRow.speed * 0.5f, smoothDt);
        // Replaces the whole hip depth with the sprint one. During a reload the depth set above
        // stays.
        if (!reloading)
            nextPos_.z = gunPosBack + (weapon ? weapon->weaponSprintPosition.z : 0) +
                         hChange * hScale * bobDir * 0.003f * (weapon ? weapon->zBobSprint : 0.5f);
        return;
    }
    strafeSideAmt_ = math::moveTowards(
        strafeSideAmt_, reloading ? 0 : (weapon ? weapon->strafeSideUnzoom : 0.5f), kSideRate * dt);
    const BobRow& row = w.prone ? proneBobRow : w.crouched ? crouchBobRow : walkBobRow;
    bobToward(row, rate, airborne);
    if (!airborne && !w.prone && !w.crouched && w.swimming)
        HRamt = math::moveTowards(HRamt, row.roll * 2, rate);
    float speed = row.speed, hSpeed = row.speed * 0.5f;
    if (w.swimming && !w.prone && !w.crouched) {
        speed *= 0.5f;
        hSpeed = row.speed * 0.25f;
    }
    setOscillators(speed, hSpeed, smoothDt);
}

void Ironsights::update() {
    const Time& t = engine().time();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // Besides a pause, this catches the zero frame times that the bob scales divide by.
    if (t.timeScale <= 0 || t.deltaTime <= 0 || t.smoothDeltaTime <= 0 || !walker || !mainCamera)
        return;
    float dt = t.deltaTime, smoothDt = t.smoothDeltaTime;
    WeaponBehavior* weapon = weaponInHand();
    aimed = aimAllowed(weapon);
    noise(weapon, now());
    movementPose(weapon, dt);
    if (aimed)
        aimPose(weapon, smoothDt);
    else
        hipPose(weapon, smoothDt);

    // Walk bob of the weapon, then the eased pose.
    float scale = 0.12f / smoothDt;
    float hChange = HorizontalBobComponent ? HorizontalBobComponent->translateChange : 0;
    float vChange = VerticalBobComponent ? VerticalBobComponent->translateChange : 0;
    float bobDir = HorizontalBobComponent && HorizontalBobComponent->waveslice != 0 ? 1.0f : -1.0f;
    Vec3 bobTarget{
        bobDir * gunRunSide * scale * (hChange / sprintBobAmtX_) * widthNoise_ * weaponNoise_,
        gunRunUp * scale * (vChange / sprintBobAmtY_) * widthNoise_ * weaponNoise_, 0};
    // The easing time itself changes by at most 1 per second: from 0.18 to 0.09 takes 0.09 s, so
    // raising the aim does not make the smoothing jerk.
    yDampSpeedAmt_ = math::moveTowards(yDampSpeedAmt_, yDampSpeed_, dt);
    bobPos_ = math::smoothDamp(bobPos_, bobTarget, bobVelocity_, yDampSpeedAmt_, dt);
    bool forced = MouseLookComponent && t.time - MouseLookComponent->playerMovedTime < 0.1f;
    // A player who stands still right after playerMovedTime gets the pose at once. Clearing the
    // velocity keeps the next smoothing from carrying on with old motion.
    if (forced && !walker->moving) {
        pos_ = nextPos_;
        posVelocity_ = Vec3(0);
    } else {
        Vec3 eased = math::smoothDamp(pos_, nextPos_, posVelocity_, yDampSpeedAmt_, dt);
        float velZ = posVelocity_.z;
        // Depth has its own easing time, so the z of the eased vector is dropped and smoothed
        // again from the old pos_.z.
        pos_ = {eased.x, eased.y, math::smoothDamp(pos_.z, nextPos_.z, velZ, zDampSpeed_, dt)};
        posVelocity_.z = velZ;
    }
    // The kick target holds for 0.1 s after a shot and then returns to zero; the smoothing below
    // turns that step into a push and a slow return.
    if (weapon && now() - weapon->shootStartTime < 0.1f)
        zPosRecNext_ = aimed ? weapon->kickBackAmtZoom : weapon->kickBackAmtUnzoom;
    else
        zPosRecNext_ = 0;
    zPosRec_ = math::smoothDamp(zPosRec_, zPosRecNext_, zPosRecVelocity_, 0.25f, dt);
    if (weapon && t.timeSinceLevelLoad > kPoseHoldAfterStart && !weapon->unarmed)
        weapon->transform().setLocalPosition(pos_ + bobPos_ + Vec3(0, 0, zPosRec_));

    // Jump offset of the weapon.
    float airborneFor = now() - walker->airTime;
    // Set after the pose is built, so it takes effect in the next frame. From the hip the weapon
    // rises by 0.015 for the first 0.175 s and then sinks to -0.025.
    if (walker->jumping || walker->fallingDistance > 1.25f)
        jumpmove = aimed ? -0.01f : airborneFor < 0.175f ? 0.015f : -0.025f;
    else
        jumpmove = 0;

    // Field of view; the weapon camera shows less than the main camera. Neither may collapse
    // or turn inside out, whatever a slider or a gun's data says.
    nextFov = std::clamp(nextFov, kMinFov, kMaxFov);
    // Smoothing starts from the camera's actual value, so a change made elsewhere is eased out
    // too.
    newFov = std::clamp(
        math::smoothDamp(mainCamera->fieldOfView, nextFov, fovVelocity_, FovSmoothSpeed, dt),
        kMinFov, kMaxFov);
    // Uses the main camera's value before newFov is stored, so this camera follows one frame
    // behind. With a difference of 10, a main view of 60 gives 50, while 20 is held at 30.
    if (weaponCamera)
        weaponCamera->fieldOfView =
            std::clamp(mainCamera->fieldOfView - weaponCamFovDiff, kMinWeaponFov, kMaxFov);
    mainCamera->fieldOfView = newFov;
}

}  // namespace velkrin
