/*
 * Moves the rig and turns the camera once a frame, after the other behaviours' updates. The rig
 * takes the position, while the camera's local rotation takes bob, rolls, landing dip and kick.
 * landingDip runs before viewAngles, which reads the landValue it has just set. A paused game, a
 * missing walker or a missing rig skips the frame.
 */
#include "player/CameraControl.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/math/SmoothDamp.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HorizontalBob.h"
#include "player/Ironsights.h"
#include "player/SmoothMouseLook.h"
#include "player/VerticalBob.h"

namespace velkrin {

namespace {
constexpr float kUnsmoothedAfterMove = 0.75f;
constexpr float kKickSettlePerSecond = 8;
constexpr float kMaxLookRoll = 2;            // degrees
constexpr float kRollPerDegreeTurn = 0.25f;  // per degree of yaw turned in a frame
}  // namespace

float CameraControl::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

void CameraControl::start() {
    // The loop runs on to the root, so with several objects of that name the topmost one is used.
    if (!cameraRig)
        for (Object* o = &object(); o; o = o->parent())
            if (o->name() == "Camera Rig") cameraRig = o;
    if (!MouseLookComponent) MouseLookComponent = object().getComponent<SmoothMouseLook>();
}

void CameraControl::follow(float dt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    Transform& rig = cameraRig->transform();
    const Transform& body = walker.transform();
    float now = static_cast<float>(engine().time().time);
    Vec3 feet = body.position();
    bool bulkMove = now - movingTime < kUnsmoothedAfterMove;
    // The smoothing time is 0 during a bulk move and then grows by one second per second, so the
    // default 0.075 is back after 0.075 s and the change is not felt as a jolt.
    lerpSpeedAmt_ = bulkMove ? 0 : math::moveTowards(lerpSpeedAmt_, camSmoothSpeed, dt);
    // A jump of the body (a teleport) is followed at once.
    if (!placed_ || glm::distance(smoothedFeet_, feet) > 2 || lerpSpeedAmt_ <= 0) {
        smoothedFeet_ = feet;
        followVelocity_ = Vec3(0);
        placed_ = true;
    } else {
        smoothedFeet_ = math::smoothDamp(smoothedFeet_, feet, followVelocity_, lerpSpeedAmt_, dt);
    }
    // Only the feet are smoothed; the body centre's height above them is taken as it is now.
    float centre = walker.bodyPosition().y - feet.y;
    float eye = VerticalBobComponent ? VerticalBobComponent->dampOrg : walker.midPos;
    float sideways =
        walker.leanPos + (HorizontalBobComponent ? HorizontalBobComponent->dampOrg : 0);
    // Built from the rig's yaw alone, so looking up or down does not tilt the sideways offset.
    Vec3 right = math::angleAxis(rig.eulerAngles().y, math::kUp) * math::kRight;
    rig.setPosition(smoothedFeet_ + math::kUp * (centre + eye) + right * sideways);
}

void CameraControl::landingDip(float dt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    float now = static_cast<float>(engine().time().time);
    // Counts only the frame in which the ground is regained. wasGrounded_ starts true, so a player
    // who starts on the ground gets no dip.
    if (walker.grounded && !wasGrounded_ && !walker.jumping) landStart_ = now;
    wasGrounded_ = walker.grounded;
    float since = now - landStart_;
    // With the defaults the value sinks for 0.175 s to about -3.5 and then climbs back; the cap at
    // 0 stops uneven frames from overshooting. viewAngles uses a tenth of it as pitch.
    if (since < landTime * 0.5f)
        landValue -= landAmt * dt;
    else if (since < landTime)
        landValue = std::min(0.0f, landValue + landAmt * dt);
    else
        landValue = 0;
    if (Ironsights* sights = IronsightsComponent.get()) {
        float divisor = sights->aimed ? 192.0f : 96.0f;
        sights->jumpAmt = now - movingTime > kUnsmoothedAfterMove ? landValue / divisor : 0;
    }
}

void CameraControl::viewAngles(float dt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const Ironsights* sights = IronsightsComponent.get();
    float strafeRoll =
        sights ? (walker.canRun ? sights->sprintStrafeRoll : sights->walkStrafeRoll) : 1;
    float turnRoll = sights ? (walker.swimming ? sights->swimLookRoll : sights->lookRoll) : 1;
    float returnSpeed =
        sights ? (walker.swimming ? sights->rollReturnSpeedSwim : sights->rollReturnSpeed)
               : returnSpeedAmt;
    // Clamped so that a long frame lands on the target and does not swing past it.
    float ease = math::clamp01(returnSpeed * dt);
    rollAmt = math::lerp(rollAmt, -walker.inputX * strafeRoll, ease);
    float turn = MouseLookComponent ? MouseLookComponent->horizontalDelta : 0;
    // At a turnRoll of 1, turning 4 degrees in a frame aims for 1 degree of roll the other way;
    // from 8 degrees on the limit of 2 holds.
    lookRollAmt = math::lerp(
        lookRollAmt, std::clamp(-turn * turnRoll * kRollPerDegreeTurn, -kMaxLookRoll, kMaxLookRoll),
        ease);
    float noise = sights ? sights->camBobNoise : 1;
    bobAngles =
        (VerticalBobComponent ? VerticalBobComponent->tempLocalEulerAngles : Vec3(0)) * noise;
    Quat view = math::fromEuler(
        {bobAngles.x + landValue * 0.1f, bobAngles.y, bobAngles.z + rollAmt + lookRollAmt});
    // What the frame added on top of last frame's view is the shots' kick: it settles back.
    Transform& cam = transform();
    Quat kick = cam.localRotation() * glm::inverse(lastView_);
    // At 60 frames a second about 13% of the kick goes each frame. The rest stays in the camera's
    // rotation and is found again next time.
    kick = glm::slerp(kick, Quat(1, 0, 0, 0), math::clamp01(kKickSettlePerSecond * dt));
    cam.setLocalRotation(kick * view);
    // Saved without the kick; saved with it, the remaining kick would vanish in the next frame.
    lastView_ = view;
}

void CameraControl::lateUpdate() {
    const Time& t = engine().time();
    if (t.timeScale <= 0 || t.deltaTime <= 0 || !FPSWalkerComponent || !cameraRig) return;
    follow(t.deltaTime);
    landingDip(t.deltaTime);
    viewAngles(t.deltaTime);
}

}  // namespace velkrin
