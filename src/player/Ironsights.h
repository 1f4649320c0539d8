#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Camera;
class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class VerticalBob;
class WeaponBehavior;
class WeaponPivot;

/// The aim: whether the weapon is held at the sights or at the hip, the field of view that
/// goes with it (sprinting widens it, aiming narrows it, the "Sniper" follows the scope's zoom
/// slider), the weapon's place for every movement state with its walk bob and idle sway, and
/// the smoothing that moves it there (the weapon in hand's local position under the holder). It
/// also sets the walk oscillators' amounts and speeds.
class Ironsights : public Behaviour {
public:
    enum class zoomType { hold = 0, toggle = 1, both = 2 };
    /// Bob amounts of one movement state and the oscillators' speed.
    struct BobRow {
        float horizontal, vertical, pitch, roll, yaw, speed;
    };

    float defaultFov = 75;
    float sprintFov = 85;
    float weaponCamFovDiff = 20;
    float nextFov = 75, newFov = 75;
    float FovSmoothSpeed = 0.15f;
    zoomType zoomMode = zoomType::both;
    ClipRef sightsUpSnd, sightsDownSnd;
    bool zoomSfxState = true;
    bool reloading = false;  // a reload runs (set by the weapon)
    bool dzAiming = false;
    float switchMove = 0;       // dip of a weapon switch
    float climbMove = 0;        // how far the gun is lowered for climbing
    float side = 0, raise = 0;  // the weapon's lag behind the view turns
    float jumpAmt = 0, jumpmove = 0;
    float gunPosSide = 0, gunPosUp = 0, gunPosBack = 0;
    float sprintStrafeRoll = 2, walkStrafeRoll = 1, lookRoll = 1, btLookRoll = 1, swimLookRoll = 1;
    float rollReturnSpeed = 4, rollReturnSpeedSwim = 2;
    float idleBobAmt = 1, swimBobAmt = 1;
    float horizontalGunPosAmt = -0.02f;
    /// Current bob amounts: vertical, horizontal, roll, yaw, pitch.
    float GBamt = 0.075f, HBamt = 0.075f, HRamt = 0.125f, HYamt = 0.125f, HPamt = 0.1f;
    float gunup = 0.015f;
    float gunRunSide = 1, gunRunUp = 1;
    bool usePerlinNoise = true;
    // Noise per state: standing, aiming, crouched, prone, sprinting.
    float CamBobAmts[5] = {1, 0.3f, 1, 1, 1};
    float perlinFactors[5] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float perlinScales[5] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    float perlinSpeeds[5] = {0.6f, 0.4f, 0.6f, 0.5f, 1.2f};
    BobRow walkBobRow{0.05f, 0.11f, 0.0175f, 0.01f, 0.01f, 12};
    BobRow crouchBobRow{0.075f, 0.11f, 0.025f, 0.055f, 0.055f, 8};
    BobRow proneBobRow{0.25f, 0.075f, 0.04f, 0.03f, 0.1f, 8};
    BobRow zoomBobRow{0.016f, 0.0075f, 0.001f, 0.008f, 0.008f, 8};
    BobRow sprintBobRow{0.135f, 0.16f, 0.12f, 0.075f, 0.075f, 19};

    /// The noise factor of the camera bob this frame (1 without noise).
    float camBobNoise = 1;
    /// The weapon is at the sights this frame.
    bool aimed = false;

    // The rig.
    Ref<Camera> mainCamera;
    Ref<Camera> weaponCamera;  // optional
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<InputControl> InputComponent;
    Ref<HorizontalBob> HorizontalBobComponent;
    Ref<VerticalBob> VerticalBobComponent;
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;

    void start() override;
    void update() override;

    /// Whether the weapon may be held at the sights now (zoom asked, no reload, ready, ...).
    bool aimAllowed(const WeaponBehavior* weapon) const;

private:
    void noise(const WeaponBehavior* weapon, float t);
    void movementPose(const WeaponBehavior* weapon, float dt);
    void aimPose(const WeaponBehavior* weapon, float dt);
    void hipPose(const WeaponBehavior* weapon, float dt);
    void bobToward(const BobRow& row, float rate, bool airborne);
    void setOscillators(float verticalSpeed, float horizontalSpeed, float smoothDt);
    void playSightsSound(const ClipRef& clip) const;
    WeaponBehavior* weaponInHand() const;
    float now() const;

    Vec3 nextPos_{0}, pos_{0}, posVelocity_{0}, bobPos_{0}, bobVelocity_{0};
    float zPosRec_ = 0, zPosRecNext_ = 0, zPosRecVelocity_ = 0;
    float fovVelocity_ = 0;
    float yDampSpeed_ = 0.18f, yDampSpeedAmt_ = 0.18f, zDampSpeed_ = 0.1f;
    float idleX_ = 0, idleY_ = 0;
    float bobMove_ = 0, sideMove_ = 0;
    float sprintBob_ = 216, sprintBobAmtX_ = 216, sprintBobAmtY_ = 216;
    float sprintSideOffset_ = 0, strafeSideAmt_ = 0.5f;
    float widthNoise_ = 1, weaponNoise_ = 1;
    bool zoomInit_ = false;
};

}  // namespace velkrin
