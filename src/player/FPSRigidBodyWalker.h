#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class CapsuleCollider;
class ClipPlayer;
class FPSPlayer;
class Footsteps;
class InputControl;
class Ironsights;
class PhysicsWorld;
class Rigidbody;
class SmoothMouseLook;
class WeaponBehavior;

/// The player's body: an upright capsule on a rigid body whose velocity the walker steers on
/// every physics step. It keeps the movement state that the weapons, the view and the enemies
/// read (grounded, moving, sprinting, crouched, prone, jumping, falling, climbing, swimming,
/// leaning), finds the ground, steep slopes and obstacles ahead, hurts the player for long
/// falls and for staying under water, and rides moving platforms. The object's origin is at
/// the feet; the capsule stands on it.
class FPSRigidBodyWalker : public Behaviour {
public:
    enum class sprintType { hold = 0, toggle = 1, both = 2 };

    // Speeds and factors.
    float walkSpeed = 4;
    float sprintSpeed = 9;
    float swimSpeed = 4;
    float jumpSpeed = 4;  // jump height; rescaled to the capsule when the walker starts
    float climbSpeed = 4;
    float moveSpeedMult = 1;
    float diagonalStrafeAmt = 0.7071f;
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.55f;
    float proneSpeedPercentage = 0.45f;
    float strafeSpeedPercentage = 0.8f;
    bool zoomSpeed = false;  // set while aiming down the sights
    float zoomSpeedPercentage = 0.6f;

    // Sprint.
    bool allowSprinting = true;
    sprintType sprintMode = sprintType::both;
    bool limitedSprint = true;
    bool sprintRegenWait = true;
    float sprintRegenTime = 3;
    float staminaForSprint = 5;
    bool catchBreathSound = true;
    bool forwardSprintOnly = true;
    bool sprintReload = false;
    bool jumpCancelsSprint = false;

    // Postures and abilities.
    bool allowProne = true, allowJumping = true, allowCrouch = true, allowLeaning = true;
    float leanDistance = 0.75f;
    float standLeanAmt = 1, crouchLeanAmt = 1;
    bool lowerGunForClimb = true, lowerGunForSwim = true, lowerGunForHold = true;
    bool jumpingAnims = true;
    float holdBreathDuration = 15;
    float drownDamage = 7;
    int slopeLimit = 40;
    bool lowerMoveFriction = true;
    float verticalSpeedLimit = 9;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2;
    float antiBunnyHopFactor = 0.35f;
    float eyeHeight = -0.4f;
    float standingCamHeight = 0.89f;   // eye above the capsule's centre, standing
    float crouchingCamHeight = 0.45f;  // crouched
    float proneCamHeight = -0.2f;      // prone, and after death
    float standingCapsuleheight = 2;
    float crouchingCapsuleHeight = 1.25f;
    float capsuleCastHeight = 0.75f;
    bool canWaterJump = true;
    /// What every probe of the walker tests against (not the player's own layer).
    LayerMask clipMask = layers::kDefaultCastMask & ~layers::mask({8, 22});

    // Sounds (the landing sound is replaced by the ground's own).
    ClipRef landfx, jumpfx, catchBreath, gasp;

    // Input after the walker's rules.
    float inputX = 0, inputY = 0;
    float inputXSmoothed = 0, inputYSmoothed = 0;
    float InputXLerpSpeed = 12, InputYLerpSpeed = 12;
    float limitStrafeSpeed = 1;
    Vec3 moveDirection{0};
    Vec3 velocityChange{0};
    Vec3 velocity{0};

    // Speed.
    float speed = 4;
    float speedAmtX = 1, speedAmtY = 1, crouchSpeedAmt = 1, proneSpeedAmt = 1, zoomSpeedAmt = 1;

    // Sprint state.
    bool sprintActive = false;
    bool canRun = false;
    bool cancelSprint = false;
    float sprintStart = -2, sprintEnd = 0;
    bool sprintStartState = false, sprintEndState = false;
    float sprintStopTime = 0;
    bool sprintStopState = true;
    float staminaForSprintAmt = 5;
    bool staminaDepleted = false;
    bool breathFxState = false;

    // Posture.
    bool crouched = false, prone = false;
    bool crouchState = false, proneState = false;
    bool crouchRisen = false, proneRisen = false;
    bool crawling = false;  // prone and moving
    bool moving = false;
    float midPos = 0.9f;  // eye height target above the capsule's centre
    float camDampSpeed = 0.1f;
    Vec3 eyePos{0};
    bool frictionState = false;

    // Air.
    bool grounded = false;
    bool jumping = false;
    float jumpTimer = 0;
    bool jumpBtn = true;
    bool jumpfxstate = true;
    float landStartTime = 0;
    bool landState = false;
    float airTime = 0;
    bool airTimeState = false;
    bool falling = false;
    float fallStartLevel = 0;
    float fallingDistance = 0;

    // Slopes.
    bool rayTooSteep = false, capsuleTooSteep = false;
    float lowpos = 0;

    // Climbing and water (set by the ladder, edge and water volumes).
    bool climbing = false;
    bool noClimbingSfx = false;
    float verticalSpeedAmt = 4;
    bool inWater = false, swimming = false, belowWater = false, holdingBreath = false;
    float swimStartTime = 0, diveStartTime = 0;
    bool drowning = false;
    float drownStartTime = 0;
    float swimmingVerticalSpeed = 0;

    // Leaning.
    float leanAmt = 0, leanPos = 0, leanVel = 0, leanFactorAmt = 1;

    // Platforms and the weapon.
    bool playerParented = false, parentState = false;
    bool hideWeapon = false;
    bool holdingObject = false;

    float playerHeightMod = 0;

    // The rig.
    Ref<Object> CameraObj;  // the camera rig, whose heading the body walks along
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<ClipPlayer> CameraAnimationComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<Rigidbody> RigidbodyComponent;
    Ref<CapsuleCollider> capsule;
    Ref<WeaponBehavior> WeaponBehaviorComponent;  // the weapon in hand, refreshed every step
    /// The lean node: it follows the leaning body sideways at the height enemies aim at, and
    /// its capsule (`leanCol`, found on it when not set) is solid while the player leans,
    /// so enemies see and hit the body that leans out from cover.
    Ref<Object> leanObj;
    Ref<CapsuleCollider> leanCol;

    void onEnable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    /// A landing after a drop of `fallDistance`: `fallDamageMultiplier` damage per unit.
    void CalculateFallingDamage(float fallDistance);
    /// The capsule's centre in the world (the body's position in the walker's rules).
    Vec3 bodyPosition() const;
    /// Standing, crouched, prone or dead, the capsule height the posture settles at.
    float capsuleHeight() const;

private:
    // Frame step.
    void crouchInput(PhysicsWorld& physics);
    void proneInput(PhysicsWorld& physics);
    void updateFriction();
    void landingAndJump();
    bool headroom(PhysicsWorld& physics, const Vec3& from, const Vec3& to, float radius) const;
    // Physics step.
    void movementInput(PhysicsWorld& physics, const Vec3& sweepBase, const Vec3& sweepHeight,
                       float castDist);
    void airborneStep();
    void groundedStep(PhysicsWorld& physics);
    void land();
    void sprintInput();
    void sprintCancel();
    void stamina();
    void speedFactors(float dt);
    void capsuleAndEye(float dt);
    void lean(PhysicsWorld& physics, float dt);
    void placeLeanNode();
    void climbAndSwimVertical(PhysicsWorld& physics, const Vec3& p1, const Vec3& p2);
    void drown();
    void groundProbe(PhysicsWorld& physics, const Vec3& p1);
    void slopeRay(PhysicsWorld& physics);
    void ride(Object* ground);
    void applyMovement();
    void applyGravity();

    float now() const;
    Vec3 up() const { return math::kUp; }
    Quat heading() const;
    bool lookingUpProne() const;
    bool zoomed() const;
    float hitPoints() const;
    bool restarting() const;
    void playAtCamera(const ClipRef& clip) const;
    void restartCameraClip(const char* name) const;
    void setCapsuleHeight(float height);
    bool countsAsFoot(const Vec3& point) const;

    PhysicsMaterial moveMaterial_, standMaterial_;
    float sprintDelay_ = 0.4f;
    float r_ = 0.36f;
    float rayCastHeight_ = 2.6f;
    float levelStart_ = 0;
    Ref<Object> platform_;  // the moving platform stood on
    Vec3 platformLast_{0}, platformVelocity_{0};
};

}  // namespace velkrin
