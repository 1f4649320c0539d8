/*
 * Drives a first-person player's rigid body from the input component. The frame step turns held
 * buttons into postures, picks the friction material and handles landing and jumping. The physics
 * step then reads movement input, updates sprint, speed, capsule and lean while grounded, probes
 * the ground and slope, and pushes the body toward the wanted velocity. The ground probe runs late
 * in that step, so the branch between airborne and grounded work uses the previous step's answer.
 * Both steps share the posture, `jumping`, `landState` and timer fields, and the times compared
 * are game time.
 */
#include "player/FPSRigidBodyWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/math/SmoothDamp.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayAudioAtPos.h"
#include "player/PlayerCarrier.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponPivot.h"

namespace velkrin {

namespace {
constexpr float kInputLerpSpeed = 12;
constexpr float kSwimLerpSpeed = 3;
// Limit for the x and the z correction of one physics step, each axis on its own.
constexpr float kMaxVelocityChange = 5;
constexpr float kProneLookUpLimit = 25;  // degrees; looking higher stops a crawl
constexpr float kLevelSettleTime = 0.5f;
constexpr float kLeaning = 0.1f;  // sideways metres of lean target that count as leaning
// The lean node sits at the height enemies aim at on the body (a quarter of the capsule
// above its centre); its capsule is shorter when crouched.
constexpr float kLeanNodeHeight = 0.25f;
constexpr float kStandingLeanHeight = 1.5f, kCrouchedLeanHeight = 0.75f;
constexpr float kPlatformNormalLimit = 70;

// The clamp matters for large rates: 128 at a 0.02 s step gives 2.56, which becomes 1 and lands
// exactly on the target.
float lerpToward(float from, float to, float t) {
    return from + (to - from) * math::clamp01(t);
}

// Degrees between the normal and straight up: 0 for a flat floor, 90 for a wall. A zero normal
// counts as 180, so it fails the slope and platform limits; the clamp keeps rounding from pushing
// acos out of its domain.
float angleFromUp(const Vec3& normal) {
    float len = glm::length(normal);
    if (len <= 0) return 180;
    return math::degrees(std::acos(std::clamp(normal.y / len, -1.0f, 1.0f)));
}

bool ridesOn(const Object& o) {
    return o.getComponent<PlayerCarrier>() != nullptr;
}
}  // namespace

// ---- Setup ----

void FPSRigidBodyWalker::onEnable() {
    if (!RigidbodyComponent) RigidbodyComponent = object().getComponent<Rigidbody>();
    if (Rigidbody* body = RigidbodyComponent.get()) {
        // The body must not tip over or turn on contact; the walking direction comes from the
        // camera's yaw in heading().
        body->setFreezeRotation(true);
        body->setUseGravity(true);
    }
    if (!capsule) capsule = object().getComponent<CapsuleCollider>();
}

void FPSRigidBodyWalker::start() {
    if (!FPSPlayerComponent) FPSPlayerComponent = object().getComponent<FPSPlayer>();
    if (!InputComponent) InputComponent = object().getComponent<InputControl>();
    if (!FootstepsComponent) FootstepsComponent = object().getComponent<Footsteps>();
    if (!IronsightsComponent) IronsightsComponent = object().getComponent<Ironsights>();
    if (!CameraObj) CameraObj = object().find("Camera Rig");
    if (!SmoothMouseLookComponent && CameraObj)
        SmoothMouseLookComponent = CameraObj->getComponentInChildren<SmoothMouseLook>(true);
    if (!CameraAnimationComponent && CameraObj)
        CameraAnimationComponent = CameraObj->getComponent<ClipPlayer>();
    // speedFactors() uses these as the lower end of a range that ends at 1, so they have to lie
    // within 0..1.
    for (float* p : {&backwardSpeedPercentage, &crouchSpeedPercentage, &proneSpeedPercentage,
                     &strafeSpeedPercentage, &zoomSpeedPercentage})
        *p = math::clamp01(*p);
    staminaForSprintAmt = staminaForSprint;
    moveSpeedMult = 1;
    speed = walkSpeed;
    levelStart_ = now();
    if (CapsuleCollider* c = capsule.get()) {
        // The height has to be set first, because the probe lengths and the jump below are derived
        // from the collider's current height.
        setCapsuleHeight(standingCapsuleheight);
        // 2.24 is the height at which no scaling applies. With a standing height of 2.8 the
        // difference is 0.56, and the jump value below is divided by 1 - 0.56 / 2.8 = 0.8, so it
        // grows by a quarter.
        playerHeightMod = standingCapsuleheight - 2.24f;
        r_ = c->radius() * 0.9f;
        capsuleCastHeight = c->height() * 0.45f;
        rayCastHeight_ = c->height() * 1.3f;
        // The result replaces the field itself, so running this setup twice would scale the jump
        // twice.
        jumpSpeed = jumpSpeed / (1 - playerHeightMod / c->height());
    }
    lowpos = bodyPosition().y;
    moveMaterial_ = standMaterial_ = capsule ? capsule->material() : PhysicsMaterial{};
    // No friction while moving: the walk sets the body's velocity every step, and any drag of
    // the ground would take a fixed share off every step (0.14 m/s on a plain floor).
    moveMaterial_.frictionCombine = PhysicsMaterial::Combine::Minimum;
    moveMaterial_.dynamicFriction = moveMaterial_.staticFriction = 0;
    // Standing still takes the larger friction of the two surfaces, so it is at least 1 whatever
    // the ground is made of and the body keeps its place. updateFriction() swaps the two
    // materials.
    standMaterial_.frictionCombine = PhysicsMaterial::Combine::Maximum;
    standMaterial_.dynamicFriction = standMaterial_.staticFriction = 1;
    // The delay is the longest press that leaves a sprint running after release. With 0 a release
    // ends it, with 999 a release practically does not, and with 0.4 a tap of 0.2 s keeps it while
    // a hold of 1 s ends with the button.
    switch (sprintMode) {
        case sprintType::hold:
            sprintDelay_ = 0;
            break;
        case sprintType::toggle:
            sprintDelay_ = 999;
            break;
        case sprintType::both:
            sprintDelay_ = 0.4f;
            break;
    }
}

// ---- Small helpers ----

float FPSRigidBodyWalker::now() const {
    return static_cast<float>(engine().time().time);
}

// World position of the capsule's centre. The transform itself sits at the feet, so this point
// moves up and down with the posture.
Vec3 FPSRigidBodyWalker::bodyPosition() const {
    float centre = capsule ? capsule->center().y : standingCapsuleheight * 0.5f;
    return transform().position() + up() * centre;
}

// The height a posture ends at. While the player stands up or crouches down the collider is still
// easing there in capsuleAndEye(), so the two can differ for a moment.
float FPSRigidBodyWalker::capsuleHeight() const {
    if (prone || hitPoints() < 1) return crouchingCapsuleHeight / 1.15f;
    return crouched ? crouchingCapsuleHeight : standingCapsuleheight;
}

Quat FPSRigidBodyWalker::heading() const {
    const Transform& t = CameraObj ? CameraObj->transform() : transform();
    // Yaw alone is used, so looking up or down neither slows the walk nor points it into the
    // ground.
    return math::angleAxis(t.eulerAngles().y, up());
}

bool FPSRigidBodyWalker::lookingUpProne() const {
    return prone && SmoothMouseLookComponent &&
           SmoothMouseLookComponent->inputY > kProneLookUpLimit;
}

bool FPSRigidBodyWalker::zoomed() const {
    return FPSPlayerComponent && FPSPlayerComponent->zoomed;
}

bool FPSRigidBodyWalker::restarting() const {
    return FPSPlayerComponent && FPSPlayerComponent->restarting;
}

float FPSRigidBodyWalker::hitPoints() const {
    // Without a player component the walker counts as healthy and stays movable.
    return FPSPlayerComponent ? FPSPlayerComponent->hitPoints : 100;
}

void FPSRigidBodyWalker::playAtCamera(const ClipRef& clip) const {
    if (!clip) return;
    Vec3 at = CameraObj ? CameraObj->transform().position() : transform().position();
    PlayAudioAtPos::PlayClipAt(clip, at, 1, 0, 1, 1, 500);
}

void FPSRigidBodyWalker::restartCameraClip(const char* name) const {
    ClipPlayer* clips = CameraAnimationComponent.get();
    if (!clips || !clips->hasClip(name)) return;
    // A clip that is still running is rewound, so a second jump or landing soon after the first
    // shows from its beginning.
    if (clips->isPlaying(name))
        if (AnimationState* s = (*clips)[name]) s->time = 0;
    clips->crossFade(name, 0.35f);
}

void FPSRigidBodyWalker::setCapsuleHeight(float height) {
    if (!capsule) return;
    capsule->setHeight(height);
    capsule->setCenter({0, height * 0.5f, 0});  // the feet stay where they are
}

// True when a capsule between the two points touches nothing in clipMask; triggers don't count.
// Posture changes that need more height ask this first, otherwise the collider would grow into a
// ceiling.
bool FPSRigidBodyWalker::headroom(PhysicsWorld& physics, const Vec3& from, const Vec3& to,
                                  float radius) const {
    return !physics.checkCapsule(from, to, radius, clipMask, QueryTriggers::Ignore);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    // The whole drop counts, not just the part beyond the threshold: a multiplier of 2 and a drop
    // of 6 m give 12 damage. A multiplier of 0 turns fall damage off.
    if (fallDamageMultiplier > 0 && FPSPlayerComponent)
        FPSPlayerComponent->ApplyDamage(fallDamageMultiplier * fallDistance, nullptr, false);
}

// ---- Frame step: postures, landing and jumping ----

void FPSRigidBodyWalker::update() {
    auto* physics = engine().service<PhysicsWorld>();
    if (!RigidbodyComponent || !capsule || !InputComponent) return;
    // A tenth less than the real radius, so the casts and overlap tests that use it don't catch on
    // walls the body merely touches.
    r_ = capsule->radius() * 0.9f;
    eyePos = bodyPosition() + up() * (capsule->center().y + eyeHeight);
    crouchInput(*physics);
    proneInput(*physics);
    // These are the values the last physics step settled on, so input that was cancelled by an
    // obstacle does not count as moving.
    moving = std::abs(inputY) > 0.15f || std::abs(inputX) > 0.15f;
    crawling = moving && prone;
    updateFriction();
    if (!grounded) {
        // After 0.2 s in the air the next landing may sound again. Shorter losses of contact, as
        // over a bump, leave the flag set and stay silent.
        if (now() - airTime > 0.2f) landState = false;
        return;
    }
    landingAndJump();
}

void FPSRigidBodyWalker::crouchInput(PhysicsWorld& physics) {
    if (!allowCrouch) return;
    const InputControl& in = *InputComponent;
    Vec3 feet = transform().position();
    Vec3 base = feet + up() * (r_ + 0.1f);
    // Centre of the upper sphere, chosen so that the capsule ends at the standing height. With r_
    // 0.4 and height 2, the base is at 0.5 and this point at 1.6, so the sphere's top is at 2.0.
    Vec3 standTop = base + up() * (standingCapsuleheight - 0.1f - 2 * r_);
    Vec3 crouchTop = base + up() * (crouchingCapsuleHeight - 0.1f - 2 * r_);
    // Standing up from a crouch is tested from here upward, so things lying around the feet don't
    // prevent it.
    Vec3 waist = feet + up() * 0.75f;
    if (!in.crouchHold || swimming || climbing) {
        crouchState = false;
        // Sprinting, climbing and swimming end a crouch by themselves. Under a low ceiling the
        // player stays crouched, and the test is repeated on later frames until there is room.
        if ((sprintActive || climbing || swimming) && crouched &&
            headroom(physics, waist, standTop, 0.9f * r_)) {
            camDampSpeed = 0.2f;
            crouched = false;
        }
        return;
    }
    // One press makes one change: the latch opens when the button is let go.
    if (crouchState) return;
    if (!crouched && !prone) {
        camDampSpeed = 0.1f;
        crouched = true;
        sprintActive = false;
    } else if (!crouched && prone) {
        // Crouching is higher than lying, so this change needs room, unlike the one from standing.
        if (headroom(physics, base, crouchTop, r_)) {
            crouched = true;
            crouchRisen = false;
            camDampSpeed = 0.15f;
            prone = false;
        }
        sprintActive = false;
    } else if (headroom(physics, waist, standTop, 0.9f * r_)) {
        camDampSpeed = 0.2f;
        crouched = false;
    }
    // Set even when there was no headroom, so a blocked press is used up and the player has to
    // press again.
    crouchState = true;
}

void FPSRigidBodyWalker::proneInput(PhysicsWorld& physics) {
    const InputControl& in = *InputComponent;
    Vec3 base = transform().position() + up() * (r_ + 0.1f);
    Vec3 standTop = base + up() * (standingCapsuleheight - 0.1f - 2 * r_);
    if (allowProne) {
        if (!in.proneHold || swimming || climbing) {
            proneState = false;
            if ((sprintActive || climbing || swimming) && prone &&
                headroom(physics, base, standTop, 0.9f * r_)) {
                camDampSpeed = 0.2f;
                prone = false;
            }
        } else if (!proneState) {
            if (!prone) {
                // The two postures exclude each other; the capsule, eye and speed code relies on
                // one of them at a time.
                crouched = false;
                camDampSpeed = 0.1f;
                prone = true;
                sprintActive = false;
            } else if (headroom(physics, base, standTop, 0.9f * r_)) {
                camDampSpeed = 0.2f;
                prone = false;
            }
            crouchRisen = proneRisen = false;
            proneState = true;
        }
    }
    // A jump stands the player up first; the jump itself waits for the anti-hop time.
    if (in.jumpHold && (crouched || prone) && headroom(physics, base, standTop, 0.9f * r_)) {
        crouched = prone = false;
        camDampSpeed = 0.2f;
        landStartTime = now();
    }
    // Camera height above the capsule's centre. It shows how far the eye has followed the posture,
    // and the two risen flags are set from it. Without a camera the eye counts as fully up.
    float camHeight = CameraObj ? CameraObj->transform().localPosition().y - capsule->center().y
                                : standingCamHeight;
    if (camHeight > 0.95f * standingCamHeight) {
        camDampSpeed = 0.1f;
        if (!proneRisen && !prone) proneRisen = true;
    }
    if (camHeight > 0.5f * crouchingCamHeight && !crouchRisen) {
        camDampSpeed = 0.1f;
        crouchRisen = true;
    }
}

void FPSRigidBodyWalker::updateFriction() {
    if (!lowerMoveFriction) return;
    // `frictionState` is true while the standing material is on, so the collider's material is set
    // just when moving starts or stops.
    if (moving && frictionState) {
        capsule->setMaterial(moveMaterial_);
        frictionState = false;
    } else if (!moving && !frictionState) {
        capsule->setMaterial(standMaterial_);
        frictionState = true;
    }
}

void FPSRigidBodyWalker::landingAndJump() {
    const InputControl& in = *InputComponent;
    WeaponPivot* pivot =
        IronsightsComponent ? IronsightsComponent->WeaponPivotComponent.get() : nullptr;
    if (jumping) {
        // In the first 0.1 s after take-off the ground probe can still reach the floor. Without
        // this wait the jump would be taken for a landing at once.
        if (now() - jumpTimer <= 0.1f) return;
        // land() tests the same `landState`, so whichever of the two notices the landing first
        // plays the sound and the weapon animation, and the other stays quiet.
        if (!inWater && landfx && !landState) {
            playAtCamera(landfx);
            if (pivot) pivot->PlayLandAnim();
            landState = true;
        }
        restartCameraClip("CameraLand");
        // Blocks the next jump until the button has been released and the anti-hop time is over;
        // the last line of this method re-arms it.
        jumpBtn = false;
        jumpfxstate = true;
        jumping = false;
        return;
    }
    if (!allowJumping) return;
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // Aiming blocks a jump just for a weapon that forbids it; with no weapon in hand nothing is
    // refused.
    bool refusedWhileAiming = zoomed() && weapon && !weapon->canJumpZoom;
    if (in.jumpPress && !refusedWhileAiming && jumpBtn && !crouched && !prone && !belowWater &&
        canWaterJump && !climbing && now() - landStartTime > antiBunnyHopFactor &&
        (!rayTooSteep || inWater)) {
        jumpTimer = now();
        if (jumpfxstate) {
            playAtCamera(jumpfx);
            jumpfxstate = false;
        }
        if (pivot) pivot->PlayJumpAnim();
        restartCameraClip("CameraJump");
        float gravityY = 0;
        gravityY = engine().service<PhysicsWorld>()->gravity().y;
        // `jumpSpeed` works as a height here, by v = sqrt(2gh): 4 with gravity -9.81 gives 8.86
        // m/s. Since applyGravity() adds gravity a second time in the air, such a jump rises about
        // 2 m, not 4. The max keeps the root valid if gravity points up or is zero.
        RigidbodyComponent->addForce({0, std::sqrt(std::max(0.0f, -2 * jumpSpeed * gravityY)), 0},
                                     ForceMode::VelocityChange);
        jumping = true;
    }
    if (!in.jumpHold && now() - landStartTime > antiBunnyHopFactor) jumpBtn = true;
}

// ---- Physics step ----

void FPSRigidBodyWalker::fixedUpdate() {
    auto* physics = engine().service<PhysicsWorld>();
    Rigidbody* body = RigidbodyComponent.get();
    if (!body || !capsule || !InputComponent || engine().time().timeScale <= 0) return;
    // Fetched again every step, because the player can change weapons between steps.
    WeaponBehaviorComponent =
        FPSPlayerComponent ? FPSPlayerComponent->WeaponBehaviorComponent : Ref<WeaponBehavior>();
    Vec3 p1 = bodyPosition();
    Vec3 p2;
    float castDist;
    Vec3 sweepBase = p1;
    if (!prone) {
        p2 = p1 + up() * capsule->height() * 0.45f;
        // How far ahead an obstacle stops the walk. A standing player of height 2.24 looks 0.5 m
        // ahead and taller ones farther; crouched or prone it is a quarter of r_.
        castDist = crouched ? 0.25f * r_ : 0.2f * playerHeightMod + 0.5f;
        // The standing sweep covers a band around the body's centre. With r_ 0.4 and a sweep
        // radius of 0.18 it runs from 0.30 m below to 0.28 m above, so a low kerb does not count
        // as an obstacle.
        if (!crouched) sweepBase = p1 - up() * 0.3f * r_;
    } else {
        p2 = p1 + up() * capsule->height() * 0.4f;
        castDist = 0.25f * r_;
    }
    Vec3 sweepHeight = p1 + up() * 0.25f * r_;
    // Taken before any change in this step. climbAndSwimVertical() keeps its x and z, and
    // applyMovement() corrects against it.
    velocity = body->velocity();
    if (hitPoints() > 1) movementInput(*physics, sweepBase, sweepHeight, castDist);
    hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                 (holdingObject && lowerGunForHold);
    if (!grounded)
        airborneStep();
    else
        groundedStep(*physics);
    // This has to come before applyMovement(), which reuses `verticalSpeedAmt`; slopeRay() comes
    // before it too, as it decides whether the push is allowed.
    climbAndSwimVertical(*physics, p1, p2);
    drown();
    groundProbe(*physics, p1);
    slopeRay(*physics);
    applyMovement();
    applyGravity();
    Vec3 v = body->velocity();
    // Limits rising speed only: a body that falls or rises slower does not enter this branch.
    if (v.y > verticalSpeedLimit)
        body->setVelocity({v.x, std::clamp(v.y, -500.0f, verticalSpeedLimit), v.z});
}

void FPSRigidBodyWalker::movementInput(PhysicsWorld& physics, const Vec3& sweepBase,
                                       const Vec3& sweepHeight, float castDist) {
    const InputControl& in = *InputComponent;
    float dt = engine().time().fixedDeltaTime;
    Vec3 forward = heading() * math::kForward;
    auto ahead = physics.capsuleCast(sweepBase, sweepHeight, 0.45f * r_, forward, castDist,
                                     clipMask, QueryTriggers::Ignore);
    // On the ground, things without a rigid body block, so loose bodies can be walked into and
    // pushed. In the first 0.5 s after leaving the ground any solid hit blocks.
    bool blocked = ahead && !climbing && ahead->collider && !ahead->collider->isTrigger() &&
                   ((!ahead->rigidbody && grounded) || now() - airTime < 0.5f);
    if (!ahead || climbing) {
        if (!sprintActive) {
            // The smoothed value is cleared as well, so the crawl stops at once and does not glide
            // to a halt.
            if (lookingUpProne())
                inputY = inputYSmoothed = 0;
            else
                inputY = in.moveY;
        } else if (forwardSprintOnly) {
            // In this mode a sprint runs at full forward input however far the stick is pushed;
            // sprintCancel() ends it when the stick is no longer forward.
            inputY = 1;
        } else if (in.moveY > 0.05f) {
            inputY = lerpToward(inputY, 1, dt * InputYLerpSpeed);
        } else if (in.moveY < -0.05f) {
            inputY = lerpToward(inputY, in.moveY, dt * InputYLerpSpeed);
        } else {
            inputY = in.moveY;
        }
        InputYLerpSpeed = swimming ? kSwimLerpSpeed : kInputLerpSpeed;
    } else if (blocked) {
        // Backing away from the obstacle stays possible; walking into it stops at once.
        inputY = in.moveY < 0 && !lookingUpProne() ? in.moveY : 0;
        // At a 0.02 s step this rate exceeds 1 after scaling, so the smoothed input takes the new
        // value at the end of this same step instead of easing.
        InputYLerpSpeed = 128;
    } else {
        inputY = lookingUpProne() ? 0 : in.moveY;
    }
    InputXLerpSpeed = swimming ? kSwimLerpSpeed : kInputLerpSpeed;
    if (!sprintActive) {
        if (lookingUpProne())
            inputX = inputXSmoothed = 0;
        else
            inputX = in.moveX;
    } else {
        // Small sideways input is dropped during a sprint, which keeps the run straight.
        inputX = std::abs(in.moveX) > 0.4f ? in.moveX : 0;
    }
    if (restarting()) inputX = inputY = 0;
    // With rate 12 and a 0.02 s step, 24% of the gap closes each time: from 0 toward 1 the value
    // goes 0.24, then 0.42.
    inputXSmoothed = lerpToward(inputXSmoothed, inputX, dt * InputXLerpSpeed);
    inputYSmoothed = lerpToward(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

void FPSRigidBodyWalker::airborneStep() {
    // True just on the first step in the air. The level kept is that of take-off, not the top of
    // the jump, so a jump that lands at its starting height counts as no fall.
    if (airTimeState) {
        airTime = now();
        airTimeState = false;
        falling = true;
        fallStartLevel = transform().position().y;
    }
    fallingDistance = fallStartLevel - transform().position().y;
}

void FPSRigidBodyWalker::groundedStep(PhysicsWorld& physics) {
    airTimeState = true;
    if (falling) land();
    float dt = engine().time().fixedDeltaTime;
    // The order matters: cancelling overrides a sprint that the input just started, stamina()
    // derives `canRun` from the result, and speedFactors() picks the speed by `canRun`.
    sprintInput();
    sprintCancel();
    stamina();
    speedFactors(dt);
    capsuleAndEye(dt);
    lean(physics, dt);
}

void FPSRigidBodyWalker::land() {
    fallingDistance = 0;
    landStartTime = now();
    // Negative when the player lands higher than the take-off, which then passes neither test
    // below.
    float drop = fallStartLevel - transform().position().y;
    if (drop > 2 && !inWater) {
        if (!landState) {
            playAtCamera(landfx);
            if (IronsightsComponent && IronsightsComponent->WeaponPivotComponent)
                IronsightsComponent->WeaponPivotComponent->PlayLandAnim();
            landState = true;
        }
        restartCameraClip("CameraLand");
    }
    if (drop > fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
    falling = false;
}

void FPSRigidBodyWalker::sprintInput() {
    if (!allowSprinting) return;
    const InputControl& in = *InputComponent;
    bool movingForSprint = inputY != 0 || (inputX != 0 && !forwardSprintOnly);
    // Sprint times are game time, so the limit shrinks with slow motion: at half speed 0.4 becomes
    // 0.2 game seconds, still 0.4 s for the player's finger.
    float delay = sprintDelay_ * engine().time().timeScale;
    if (!movingForSprint) {
        if (!in.sprintHold) sprintActive = false;
        return;
    }
    if (in.sprintHold && !sprintStartState) {
        sprintStart = now();
        sprintStartState = true;
        sprintEndState = false;
        // `sprintEnd` still holds the previous release here, so the difference is not positive and
        // a new press normally flips the sprint on or off.
        if (sprintEnd - sprintStart < delay) sprintActive = !sprintActive;
    } else if (!in.sprintHold && !sprintEndState) {
        sprintEnd = now();
        sprintEndState = true;
        sprintStartState = false;
        if (sprintEnd - sprintStart > delay) sprintActive = false;
    }
}

void FPSRigidBodyWalker::sprintCancel() {
    const InputControl& in = *InputComponent;
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    bool cancel =
        (sprintActive && in.fireHold) ||
        (sprintActive && in.zoomHold && weapon && weapon->canZoom) || (zoomed() && in.fireHold) ||
        (forwardSprintOnly && ((inputY <= 0 && inputX != 0) || in.moveY <= 0 || inputY < 0)) ||
        (jumping && jumpCancelsSprint) || swimming || climbing || (weapon && weapon->meleeActive) ||
        (limitedSprint && staminaForSprintAmt <= 0);
    if (cancel) {
        sprintActive = false;
        cancelSprint = true;
    } else if (sprintActive && in.reloadPress && !sprintReload && weapon &&
               weapon->CheckForReload()) {
        cancelSprint = true;
        sprintActive = false;
        weapon->CheckForReload();  // the reload starts now that the sprint is over
    }
    // `breathFxState` lets the panting play once per exhaustion; stamina() clears it when stamina
    // comes back.
    if (limitedSprint && staminaForSprintAmt <= 0 && !breathFxState) {
        if (catchBreath && catchBreathSound) {
            playAtCamera(catchBreath);
            breathFxState = true;
        }
    }
    // The flag outlasts this step only while the zoom button is held, which keeps `canRun` off
    // until the player lets go of it.
    if (!sprintActive && cancelSprint && !in.zoomHold) cancelSprint = false;
    if (limitedSprint && staminaForSprintAmt <= 0) staminaDepleted = true;
}

void FPSRigidBodyWalker::stamina() {
    float dt = engine().time().fixedDeltaTime;
    canRun = ((forwardSprintOnly && inputY > 0) || (!forwardSprintOnly && moving)) &&
             sprintActive && !crouched && !prone && !cancelSprint && grounded;
    if (canRun) {
        if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
        sprintStopState = true;
        // Stamina is counted in seconds of sprinting: 5 lasts for 5 s.
        if (limitedSprint && staminaForSprintAmt > 0) staminaForSprintAmt -= dt;
        return;
    }
    if (sprintStopState) {
        sprintStopTime = now();
        sprintStopState = false;
    }
    if (!limitedSprint) return;
    // Normally stamina returns at one per second. If waiting is switched on and it was used up,
    // nothing returns until `sprintRegenTime` has passed since the run ended, and then it is full
    // at once.
    if (!sprintRegenWait || !staminaDepleted) {
        if (staminaForSprintAmt < staminaForSprint) {
            staminaForSprintAmt = std::min(staminaForSprintAmt + dt, staminaForSprint);
            breathFxState = false;
        }
    } else if (now() - sprintStopTime > sprintRegenTime) {
        staminaDepleted = false;
        staminaForSprintAmt = staminaForSprint;
        breathFxState = false;
    }
}

void FPSRigidBodyWalker::speedFactors(float dt) {
    float target = canRun ? sprintSpeed : swimming ? swimSpeed : walkSpeed * moveSpeedMult;
    float rate = canRun ? 12.0f : 16.0f;
    if (std::abs(speed - target) > 0.1f) speed = math::moveTowards(speed, target, rate * dt);
    // Each factor moves by 1 per second between 1 and its percentage: down to 0.6 takes 0.4 s. The
    // clamp leaves one step of slack at both ends. applyMovement() multiplies the factors.
    auto factor = [dt](float& amt, bool lowered, float percentage) {
        amt = lowered ? (amt > percentage ? amt - dt : amt) : (amt < 1 ? amt + dt : amt);
        amt = std::clamp(amt, percentage - dt, 1 + dt);
    };
    factor(zoomSpeedAmt, zoomSpeed, zoomSpeedPercentage);
    // An eye target below standing height counts too, so a prone player gets both factors: 0.5 for
    // crouching and 0.4 for prone make 0.2.
    factor(crouchSpeedAmt, crouched || midPos < standingCamHeight, crouchSpeedPercentage);
    factor(proneSpeedAmt, prone && midPos < standingCamHeight, proneSpeedPercentage);
    factor(speedAmtY, inputY < 0, backwardSpeedPercentage);
    factor(speedAmtX, inputX != 0 && inputY == 0, strafeSpeedPercentage);
}

void FPSRigidBodyWalker::capsuleAndEye(float dt) {
    if (now() - levelStart_ < kLevelSettleTime) return;
    float f = playerHeightMod / 2.24f + 1;
    float h = capsule->height();
    bool alive = hitPoints() >= 1;
    if (alive && !prone && !crouched) {
        midPos = standingCamHeight;
        // Standing up is a little slower than crouching down: at height 2.24 the capsule grows by
        // 3.6 m/s and shrinks by 4 m/s. The feet stay put, so the change is at the head.
        setCapsuleHeight(std::min(h + f * 0.9f * 4 * dt, standingCapsuleheight));
    } else if (alive && crouched && !prone) {
        midPos = crouchingCamHeight;
        // Coming from prone the capsule is lower than this limit, so the max lifts it to crouching
        // height in one step.
        setCapsuleHeight(std::max(h - f * 4 * dt, crouchingCapsuleHeight));
    } else {
        midPos = proneCamHeight;
        setCapsuleHeight(crouchingCapsuleHeight / 1.15f);
    }
}

void FPSRigidBodyWalker::lean(PhysicsWorld& physics, float dt) {
    if (!allowLeaning) {
        leanAmt = 0;
    } else if (leanDistance > 0) {
        const InputControl& in = *InputComponent;
        // Both lean buttons together cancel out.
        bool one = in.leanLeftHold != in.leanRightHold;
        if (now() - levelStart_ < kLevelSettleTime || hitPoints() <= 0 || sprintActive || prone ||
            !grounded || !one) {
            leanAmt = 0;
        } else {
            leanFactorAmt = crouched ? crouchLeanAmt : standLeanAmt;
            Vec3 body = bodyPosition();
            Vec3 from = crouched ? body : body + up() * r_;
            Vec3 to = body + up() * (capsule->height() * 0.5f - r_);
            float side = in.leanLeftHold ? -1.0f : 1.0f;
            Vec3 dir = heading() * (math::kRight * side);
            float reach = leanDistance * leanFactorAmt;
            bool wall =
                physics
                    .capsuleCast(from, to, 0.8f * r_, dir, reach, clipMask, QueryTriggers::Ignore)
                    .has_value();
            // All or nothing: if the way to the full lean is blocked, the player does not lean at
            // all. A free left lean with a reach of 0.75 gives -0.75.
            leanAmt = wall ? 0 : side * reach;
        }
    }
    leanPos = math::smoothDamp(leanPos, leanAmt, leanVel, 0.1f, dt);
    placeLeanNode();
}

void FPSRigidBodyWalker::placeLeanNode() {
    if (!leanObj) return;
    if (!leanCol) leanCol = leanObj->getComponent<CapsuleCollider>();
    leanObj->transform().setLocalPosition(
        {leanPos, capsule->center().y + kLeanNodeHeight * capsule->height(), 0});
    if (!leanCol) return;
    // This goes by the lean's target, not its eased position, so the extra collider switches off
    // as soon as the player starts to straighten up.
    bool leaning = allowLeaning && std::abs(leanAmt) > kLeaning;
    if (leanCol->enabled() != leaning) leanCol->setEnabled(leaning);
    if (!leaning) return;
    if (leanCol->radius() != r_) leanCol->setRadius(r_);
    float height = crouched ? kCrouchedLeanHeight : kStandingLeanHeight;
    if (leanCol->height() != height) leanCol->setHeight(height);
}

void FPSRigidBodyWalker::climbAndSwimVertical(PhysicsWorld& physics, const Vec3& p1,
                                              const Vec3& p2) {
    if (!(climbing || swimming) || jumping) return;
    const InputControl& in = *InputComponent;
    Rigidbody& body = *RigidbodyComponent;
    if (in.moveY <= 0.1f) {
        // Without forward input the vertical speed is wiped each step, so the player hangs still
        // on a ladder instead of sliding.
        body.setVelocity({velocity.x, 0, velocity.z});
        return;
    }
    float pitch = SmoothMouseLookComponent ? SmoothMouseLookComponent->inputY : 0;
    if (climbing) {
        // Looking up or down steers the climb. With climbSpeed 4, a pitch of 48 gives 1.2 and a
        // level look 0.2. While moving forward, applyMovement() adds the same amount once more.
        verticalSpeedAmt =
            std::clamp(climbSpeed * 0.25f * (pitch / 48) + 0.2f, -climbSpeed, climbSpeed);
    } else if (!belowWater) {
        // At the surface the swimmer stays level until looking down by more than 55 degrees: with
        // swimSpeed 4, a pitch of -60 gives 1 - 5 = -4, a dive.
        verticalSpeedAmt = pitch < -55 ? 1 - swimSpeed * std::abs(pitch / 48) : 0;
    } else {
        verticalSpeedAmt = swimSpeed * (pitch / 48) + 1;
        // Close above the bottom a downward look no longer pushes the swimmer into it.
        if (pitch <= -15 && physics.capsuleCast(p1, p2, 0.9f * r_, -up(), capsuleCastHeight,
                                                clipMask, QueryTriggers::Ignore))
            verticalSpeedAmt = 0;
    }
    body.setVelocity({velocity.x, verticalSpeedAmt, velocity.z});
}

void FPSRigidBodyWalker::drown() {
    if (FPSPlayerComponent && FPSPlayerComponent->invulnerable) return;
    if (holdingBreath) {
        float under = now() - diveStartTime;
        // With 15 s of breath, `drowning` is set after 10 s, and damage comes after 15 s and then
        // every 1.75 s. Surfacing after the first mark plays the gasp, surfacing earlier is
        // silent.
        if (under > holdBreathDuration / 1.5f) drowning = true;
        if (under > holdBreathDuration && now() > drownStartTime) {
            if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(drownDamage, nullptr, false);
            drownStartTime = now() + 1.75f;
        }
    } else if (drowning) {
        playAtCamera(gasp);
        drowning = false;
    }
}

void FPSRigidBodyWalker::groundProbe(PhysicsWorld& physics, const Vec3& p1) {
    Vec3 top = p1 + up() * capsule->radius() * 0.8f;
    auto hit =
        physics.capsuleCast(p1, top, r_, -up(), capsuleCastHeight, clipMask, QueryTriggers::Ignore);
    ride(hit && hit->object && angleFromUp(hit->normal) <= kPlatformNormalLimit ? hit->object
                                                                                : nullptr);
    Footsteps* steps = FootstepsComponent.get();
    if (hit) {
        grounded = true;
        if (!steps) return;
        if (climbing) {
            if (steps->dirtLand) landfx = steps->dirtLand;
        } else if (!inWater && !swimming) {
            // The landing sound is chosen here by the ground's tag, ahead of the landing itself.
            // Ground without a sound of its own keeps the last one.
            if (ClipRef land = steps->landingFor(hit->object ? hit->object->tag() : ""))
                landfx = land;
        }
        return;
    }
    if (climbing && steps && steps->dirtLand) landfx = steps->dirtLand;
    // On a ladder or in water there may be no floor below. Counting as grounded keeps
    // groundedStep() running and prevents a fall from being measured.
    grounded = climbing || swimming;
}

// The body rides a moving platform it stands on by keeping pace with it: the platform's
// velocity is added to the walk. (Making the body the platform's child would move it twice:
// once with the platform and once by the contact.)
void FPSRigidBodyWalker::ride(Object* ground) {
    bool platform = ground && ridesOn(*ground);
    if (!platform) {
        platform_ = nullptr;
        platformVelocity_ = Vec3(0);
        playerParented = parentState = false;
        return;
    }
    Vec3 at = ground->transform().position();
    // Speed needs two positions of the same platform, so the first step on it adds none. A
    // platform that moved 0.04 m in a 0.02 s step gives 2 m/s.
    if (platform_.get() == ground)
        platformVelocity_ = (at - platformLast_) / engine().time().fixedDeltaTime;
    else
        platformVelocity_ = Vec3(0);
    platform_ = ground;
    platformLast_ = at;
    playerParented = parentState = true;
}

void FPSRigidBodyWalker::slopeRay(PhysicsWorld& physics) {
    Vec3 from = bodyPosition();
    auto hit = physics.raycast(from, -up(), rayCastHeight_, clipMask, QueryTriggers::Ignore);
    // With nothing below, the slope answer and the footstep material of the last hit stay in
    // force.
    if (!hit) return;
    if (angleFromUp(hit->normal) <= static_cast<float>(slopeLimit) || inWater) {
        rayTooSteep = false;
    } else {
        Vec3 flat{moveDirection.x, 0, moveDirection.z};
        Vec3 along = glm::length(flat) > 1e-4f ? glm::normalize(flat) : Vec3(0);
        auto ahead = physics.raycast(from + along * r_, -up(), rayCastHeight_, clipMask,
                                     QueryTriggers::Ignore);
        // A steep slope counts only if the ground one r_ ahead is as high or higher, so walking
        // down it stays possible. With no movement both rays hit the same spot and the slope
        // counts as steep.
        rayTooSteep = ahead && ahead->point.y >= hit->point.y;
    }
    if (Footsteps* steps = FootstepsComponent.get()) {
        steps->onTerrain = false;
        steps->materialType = hit->object ? hit->object->tag() : "";
    }
}

void FPSRigidBodyWalker::applyMovement() {
    const InputControl& in = *InputComponent;
    Rigidbody& body = *RigidbodyComponent;
    limitStrafeSpeed = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1;
    // For 0.45 s after leaving the ground the player can still steer; after that the body follows
    // its own momentum.
    bool steer = grounded || climbing || swimming || now() - airTime < 0.45f;
    if (!steer || hitPoints() <= 1 || restarting()) {
        if ((hitPoints() < 1 || restarting()) && SmoothMouseLookComponent)
            SmoothMouseLookComponent->setEnabled(false);
        return;
    }
    Vec3 local{inputXSmoothed * limitStrafeSpeed, 0, inputYSmoothed * limitStrafeSpeed};
    // The factors multiply: a walk at 4 with crouching 0.5 and backward 0.6 gives 1.2. The
    // platform's velocity is added afterwards, so a slow posture does not make the player slip
    // behind it.
    moveDirection = heading() * local * speed * speedAmtX * speedAmtY * crouchSpeedAmt *
                        proneSpeedAmt * zoomSpeedAmt +
                    Vec3(platformVelocity_.x, 0, platformVelocity_.z);
    // Both the contact and the ray must report a steep slope before the push is withheld; a single
    // steep contact is not enough.
    if (capsuleTooSteep && rayTooSteep && !climbing && !swimming) return;
    // The gap to the wanted velocity is closed in one step if it is at most 5 per axis: wanted 4
    // and current 1 adds 3. The vertical part is zeroed so that falls and jumps carry on.
    velocityChange = moveDirection - velocity;
    velocityChange.x = std::clamp(velocityChange.x, -kMaxVelocityChange, kMaxVelocityChange);
    velocityChange.z = std::clamp(velocityChange.z, -kMaxVelocityChange, kMaxVelocityChange);
    velocityChange.y = 0;
    if (climbing) {
        if (in.moveY > 0.1f) {
            velocityChange.y = verticalSpeedAmt;
        } else if (in.jumpHold) {
            inputY = 1;
            velocityChange.y = 0.75f * climbSpeed;
        } else if (in.crouchHold) {
            inputY = -1;
            velocityChange.y = -0.75f * climbSpeed;
        }
    }
    body.addForce(velocityChange, ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::applyGravity() {
    Rigidbody& body = *RigidbodyComponent;
    auto* physics = engine().service<PhysicsWorld>();
    const InputControl& in = *InputComponent;
    if (climbing) {
        body.setUseGravity(false);
        return;
    }
    if (swimming) {
        body.setUseGravity(false);
        float dt = engine().time().fixedDeltaTime;
        if (now() - swimStartTime > 0.2f) {
            float target = 0;
            if (in.jumpHold && belowWater) {
                target = 3;
                // A diver who surfaces with the jump button held must not leap out of the water;
                // letting go of it at the surface allows the jump again.
                if (holdingBreath) canWaterJump = false;
            } else if (in.jumpHold) {
                target = 0;
                swimmingVerticalSpeed = 0;
            } else if (in.crouchHold) {
                target = -3;
            } else if (belowWater) {
                // Without vertical input an underwater player sinks slowly.
                target = -0.2f;
            } else {
                swimmingVerticalSpeed = 0;
            }
            if (!in.jumpHold && !belowWater) canWaterJump = true;
            swimmingVerticalSpeed = math::moveTowards(swimmingVerticalSpeed, target, 4 * dt);
            // climbAndSwimVertical() sets the vertical velocity afresh earlier in the step unless
            // a jump is running, so these additions don't pile up from step to step.
            body.addForce({0, swimmingVerticalSpeed, 0}, ForceMode::VelocityChange);
        }
        return;
    }
    body.setUseGravity(true);
    // Gravity counts twice for a standing or airborne player, which makes falls quicker. Crouched
    // or prone on the ground it counts once. Multiplying by mass makes the effect the same for any
    // body weight.
    if (physics && ((!crouched && !prone) || !grounded))
        body.addForce(physics->gravity() * body.mass(), ForceMode::Force);
}

// ---- Contacts ----

bool FPSRigidBodyWalker::countsAsFoot(const Vec3& point) const {
    // Only contacts within r_ above the feet count, so brushing a wall with the shoulder does not
    // affect the slope test.
    return point.y < transform().position().y + r_;
}

void FPSRigidBodyWalker::onCollisionStay(const Collision& c) {
    if (!countsAsFoot(c.point)) return;
    // Keeps the lowest contact until some contact ends. The slope counts as steep only when that
    // point is more than 0.2 m below the feet: with the feet at 1.0 it has to be under 0.8.
    lowpos = std::min(lowpos, c.point.y);
    float bottom = transform().position().y;
    capsuleTooSteep = angleFromUp(c.normal) > static_cast<float>(slopeLimit) && !inWater &&
                      lowpos < bottom - 0.2f;
}

void FPSRigidBodyWalker::onCollisionExit(const Collision&) {
    capsuleTooSteep = inWater = false;
    // Starts again from the body's centre, so the next foot contact sets a new lowest point.
    lowpos = bodyPosition().y;
}

}  // namespace velkrin
