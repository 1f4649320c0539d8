#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class AudioSource;
class CameraControl;
class ClipPlayer;
class FPSPlayer;
class FPSRigidBodyWalker;
class MissionEvents;
class InputControl;
class Ironsights;
class Light;
class MeshRenderer;
class ParticleSystem;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponEffects;
class WeaponHitTargets;

/// One gun (or the grenade, or empty hands) under the player's weapon holder. Turns the input
/// flags into shots: fire timing kept on the audio clock, fire modes, magazine and
/// shell-by-shell reloads, spread, recoil and view climb, ray hits dispatched by layer, and the
/// muzzle, tracer and shell effects. Only the current weapon is active.
class WeaponBehavior : public Behaviour {
public:
    // Identity and inventory.
    bool haveWeapon = false;
    bool cycleSelect = true;
    bool droppable = true;
    bool addsToTotalWeaps = true;
    int weaponNumber = 0;
    bool IsGarnade = false;
    bool dropWillDupe = false;
    /// The template thrown into the world when the weapon is dropped (empty: none).
    std::string weaponDropObj;
    bool unarmed = false;
    Ref<Object> weaponMesh;

    // Ammunition.
    int bulletsLeft = 0;
    int bulletsPerClip = 30;
    int bulletsToReload = 50;
    int ammo = 150;
    int maxAmmo = 999;
    bool doReload = true;
    bool nonReloadWeapon = false;
    int bulletsNeeded = 0;
    int bulletsReloaded = 0;
    int bulletsJustFired = 0;

    // Damage and reach.
    int damage = 10;
    float damageAmt = 0;
    int force = 200;
    float range = 100;
    float rangeAmt = 0;
    int projectileCount = 1;
    int hitCount = 0;
    LayerMask bulletMask = layers::kDefaultCastMask;
    LayerMask liquidMask = layers::kDefaultCastMask;

    // Fire control.
    float fireRate = 0.097f;
    bool semiAuto = false;
    bool burstFire = false;
    int burstShots = 3;
    bool burstAndAuto = false;
    bool fireModeSelectable = false;
    bool fireOnRelease = false;
    bool fireableUnderwater = true;
    bool silentShots = false;
    bool initialSilentShots = false;
    float recoveryTimeAmt = 0.4f;
    float readyTime = 0.6f;
    float readyTimeAmt = 0.6f;
    float offhandThrowReadyMod = 0.4f;
    bool isOffhandThrow = false;
    float startTime = 0;
    float shootStartTime = -16;
    bool canShoot = true;
    bool shooting = false;
    bool semiState = false;
    bool burstState = false;
    bool burstHold = false;
    int burstShotsFired = 0;
    bool fireModeState = false;
    bool cantFireState = false;
    bool waterFireState = false;

    // Projectiles and fire on release.
    int projectilePoolIndex = 0;
    float projSpawnForward = 0.5f;
    float projectileForce = 0;
    bool pullProjectileForce = false;
    float minimumProjForce = 1.5f;
    float projRotUp = 0;
    float projRotSide = 0;
    float fuseTime = 2.0f;
    float pullTime = 0.5f;
    float releaseTime = 0.5f;
    float maxHoldTime = 3.0f;
    float fireHoldTimer = 0;
    float fireHoldMult = 0;
    float pullTimer = 0.5f;
    float releaseTimer = 0.5f;
    bool pullAnimState = false;
    bool releaseAnimState = false;
    bool fireOnReleaseState = false;
    bool doReleaseFire = false;
    /// The fuse given to the last launched projectile (read by the grenade it launched).
    float lastFuse = 0;

    // Melee.
    float meleeSwingDelay = 0;
    bool offhandMeleeAttack = false;
    float meleeAttackTime = 0.3f;
    float offhandMeleeDelay = 0.15f;
    float offhandMeleeRange = 1.5f;
    float offhandMeleeDamage = 100;
    bool allowDownwardMelee = true;
    bool meleeIfNoAmmo = false;
    float lastMeleeTime = -16;
    bool meleeActive = false;
    bool swingSide = false;

    // Reload timing.
    float reloadTime = 1.75f;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1.0f;
    float reloadLastTime = 1.2f;
    float reloadStartTime = -16;
    float reloadEndTime = -16;
    float reloadLastStartTime = -16;
    bool lastReload = false;
    bool sprintReloadState = false;

    // Spread and recoil.
    float shotSpread = 0;
    float shotSpreadAmt = 0;
    bool useWeaponKick = true;
    float kickUp = 7;
    float kickSide = 2;
    float kickRoll = 15;
    float kickUpAmt = 0;
    float kickSideAmt = 0;
    float kickRollAmt = 20;
    Quat kickRotation{1, 0, 0, 0};
    float randZkick = 0;
    float kickBackAmtUnzoom = -0.025f;
    float kickBackAmtZoom = -0.0175f;
    bool useViewClimb = false;
    float viewClimbUp = 1.0f;
    float viewClimbSide = 1.0f;
    float viewClimbRight = 0.75f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f;
    float aimDirRecoilIncrease = 2.0f;
    bool PistolSprintAnim = false;
    bool canZoom = true;

    // Aim pose, sway and bob, read by the aim and the weapon lag. Positions are offsets from
    // the weapon's place under the holder.
    bool zoomIsBlock = false;
    bool shootFromBlock = false;
    bool canJumpZoom = false;
    float zoomFOV = 55;
    float zoomFOVDz = 53;
    float zoomSensitivity = 0.3f;
    float swayAmountUnzoomed = 1, swayAmountZoomed = 1;
    float idleSwayAmt = 1, swimIdleSwayAmt = 1, zoomIdleSwayAmt = 1;
    Vec3 weaponUnzoomPosition{-0.02f, 0.0127f, 0};
    Vec3 weaponZoomPosition{-0.07f, 0.032f, 0};
    float weaponCrouchYPosition = -0.005f;
    float crouchWalkYPosition = -0.01f;
    float weaponWalkYPosition = -0.008f;
    Vec3 weaponSprintPosition{0.075f, 0.0075f, 0};
    float strafeSideUnzoom = 0.5f, strafeSideZoom = 0.2f, strafeSideSprint = 0.2f;
    float walkBobAmountX = 1, walkBobAmountY = 1;
    float sprintBobAmountX = 1, sprintBobAmountY = 1;
    float zBobWalk = 0.5f, zBobSprint = 0.5f;
    float pivotBob = 2;
    float pivotBobSpeed = 1;
    /// Noise strength of the weapon's bob per state: standing, aiming, crouched, prone,
    /// sprinting.
    float perlinBobAmts[5] = {1, 0.3f, 1, 1, 1};

    // Muzzle, smoke, tracer and shell effects.
    Ref<Object> shotOrigin;
    Ref<MeshRenderer> muzzleFlash;
    float muzzleFlashReduction = 6.5f;
    Color muzzleFlashColor = Color::white();
    Ref<Light> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100;
    bool useMuzzleSmoke = true;
    Ref<ParticleSystem> muzzleSmokeParticles;
    float muzzleSmokeOffset = 0;
    float muzzleSmokeAlpha = 0.25f;
    float smokeForward = 0.15f;
    bool useBarrelSmoke = true;
    int barrelSmokeShots = 0;
    Ref<ParticleSystem> barrelSmokeParticles;
    float barrelSmokeDuration = 0.35f;
    bool useTracers = true;
    Vec3 tracerOffset{0.1f, -0.1f, 0};
    float tracerDist = 2;
    float tracerSwimDist = 1;
    bool spawnShell = false;
    int shellRBPoolIndex = 0;
    Ref<Object> shellEjectPosition;
    Ref<Object> shellEjectPositionZoom;
    Vec3 shellScale{1, 1, 1};
    float shellEjectDelay = 0;
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1.0f;
    float shellForward = 0.1f;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;

    // Sound.
    ClipRef fireSnd, meleeSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd, pullSnd;
    float fireVol = 0.9f;
    Ref<AudioSource> firefx, otherfx, autoFireAsource1, autoFireAsource2;
    float firePitch = 1;
    // Fire scheduling on the audio clock.
    double nextFireTime = 0;
    double lastFireTime = 0;
    double time = 0;
    double oldTime = 0;
    double schedulingTime = 0.1;
    double firingPauseMinimumTime = 0.05;
    float oldTimeChecked = 0;
    bool audioDisabled = false;
    bool curAutofireAsource = false;

    // Animation speeds.
    float fireAnimSpeed = 1;
    float fireAnimFadeSpeed = 0.35f;
    float meleeAnimSpeed = 1;
    float PullAnimSpeed = 1;

    // Aim state.
    float shotOriginDist = 0.5f;
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 weaponLookDirection{0, 0, 1};
    bool sprintAnimState = false;
    bool sprintState = false;
    float recoveryTime = 0;
    bool hideAnimState = false;

    // The rig, set by the builder.
    Ref<Object> cameraObj;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<InputControl> InputComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<ClipPlayer> WeaponAnimationComponent;
    Ref<ClipPlayer> CameraAnimationComponent;
    Ref<ClipPlayer> PlayerAnimationComponent;
    std::shared_ptr<const WeaponHitTargets> hitTargets;
    Ref<MissionEvents> Ob_GPmanaer;

    void start() override;
    void update() override;
    void lateUpdate() override;

    /// Called by the inventory each time this weapon is drawn.
    void InitializeWeapon();
    /// Starts a reload if one is allowed; the walker asks during a sprint.
    bool CheckForReload();
    void CancelWeaponPull();

    void Fire();
    void HitObject(const RaycastHit& hit, const Vec3& directionArg, bool isSecondCast);
    Vec3 SprayDirection();
    void WeaponKick();
    void MuzzFlash();
    void PlayerAltAutoFireSources(double playTime);
    bool reloading() const;
    bool isShellByShell() const { return bulletsToReload != bulletsPerClip; }

private:
    Routine FireOneShot();
    Routine Reload();
    Routine SpawnShell();
    Routine BarrelSmoke();

    float now() const;
    bool fireHeld() const;
    bool zoomedWithGun() const;
    bool isGun() const { return meleeSwingDelay == 0; }
    bool weaponReady() const { return now() > startTime + readyTimeAmt; }
    bool sprintAnimPast(float fraction) const;
    void playSprintPose(bool sprinting);
    void applyUpgradeLevel();
    void setAnimSpeed(const char* clip, float speed) const;
    void playWeaponAnim(const char* clip, float speed, float fade) const;
    void playCameraAnim(const char* clip) const;
    void playOther(const ClipRef& clip, float pitch = 1) const;
    void resetShellReload();
    void resetBurst();
    void fillMagazine();
    /// One shell step of a shell-by-shell reload; false once the reload is over.
    bool loadShells();

    // First half of the frame step.
    void updateAmmoDisplay();
    void controlReload();
    void cancelReload();
    void sprintGate();
    void emptyClick();
    void fireModeSwitch();
    // Second half of the frame step.
    void fadeMuzzle();
    void reloadInput();
    void fireOnReleaseStep();
    void offhandMelee();
    void fireInput();

    void castPellet();
    void launchProjectile();
    void meleeCast();

    bool reloadAsked_ = false;  // a reload pressed that waits for the gun to allow it
    bool firstHalfSprint_ = false;
    bool sprintAnimPlaying_ = false;
    float muzzleLightTime_ = -16;
};

}  // namespace velkrin
