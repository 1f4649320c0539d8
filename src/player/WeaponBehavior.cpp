/*
 * Runs one weapon of the player: trigger, reload, pulled throws, melee swings, kick and muzzle
 * effects. `update` first settles whether the weapon may shoot, then takes the reload request, the
 * pull and release of a throw, the offhand swing and the trigger, and the last two end in `Fire`.
 * `Fire` judges permission and timing and starts `FireOneShot`, which spends the round and casts a
 * ray, sweeps a sphere or launches a pooled projectile. Reloading runs beside this as the routine
 * "Reload", while its flag lives on the Ironsights component, so code that stops the routine must
 * clear the flag too. Times are kept as stamps and compared with a clock.
 */
#include "player/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/ShellEjection.h"
#include "player/SmoothMouseLook.h"
#include "player/ThrownCharge.h"
#include "player/VornObjectPool.h"
#include "player/WeaponEffects.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {

// Normalized time of the sprint clip beyond which the gun counts as lowered: past it there is no
// empty click, no fire mode change and no burst.
constexpr float kSprintAnimLimit = 0.35f;
constexpr float kRifleSprintSpeed = 2, kPistolSprintSpeed = 4, kSprintFade = 0.35f;
constexpr float kMuzzleLightIntensity = 2.5f;  // a flash, not a floodlight on the arms
constexpr float kCrossFade = 0.35f;
// Camera clips that are jumped to their end when a reload is cut short, so the view does not go on
// moving with it.
constexpr const char* kCameraReloadClips[] = {"CameraReloadMP5", "CameraReloadAK47",
                                              "CameraReloadPistol", "CameraReloadSingle",
                                              "CameraSwitch"};

// Single-precision upgrade arithmetic, truncated toward zero.
int scaled(float value, float factor) {
    // The cast drops the fraction: 35 with a factor of 0.1 gives 38.5, which becomes 38.
    return static_cast<int>(value + value * factor);
}

}  // namespace

float WeaponBehavior::now() const {
    return static_cast<float>(engine().time().time);
}

bool WeaponBehavior::fireHeld() const {
    return InputComponent && InputComponent->fireHold;
}

// Zoom counts for guns alone, so a melee weapon or a throw keeps its unzoomed spread and kick.
bool WeaponBehavior::zoomedWithGun() const {
    return FPSPlayerComponent && FPSPlayerComponent->zoomed && isGun();
}

// The flag is kept on the Ironsights component; without that component no reload counts as
// running.
bool WeaponBehavior::reloading() const {
    return IronsightsComponent && IronsightsComponent->reloading;
}

bool WeaponBehavior::sprintAnimPast(float fraction) const {
    // Without the component nothing counts as lowered, so the checks built on this let the action
    // through.
    if (!PlayerAnimationComponent) return false;
    AnimationState* s =
        (*PlayerAnimationComponent)[PistolSprintAnim ? "PistolSprinting" : "RifleSprinting"];
    return s && s->normalizedTime() > fraction;
}

void WeaponBehavior::setAnimSpeed(const char* clip, float speed) const {
    if (!WeaponAnimationComponent) return;
    if (AnimationState* s = (*WeaponAnimationComponent)[clip]) s->speed = speed;
}

void WeaponBehavior::playWeaponAnim(const char* clip, float speed, float fade) const {
    if (!WeaponAnimationComponent) return;
    AnimationState* s = (*WeaponAnimationComponent)[clip];
    if (!s) return;
    s->speed = speed;
    // A clip played backward has to start at its end; from time 0 it would have nothing left to
    // play.
    s->time = speed < 0 ? s->length() : 0;
    WeaponAnimationComponent->crossFade(clip, fade);
}

void WeaponBehavior::playCameraAnim(const char* clip) const {
    if (!CameraAnimationComponent || !CameraAnimationComponent->hasClip(clip)) return;
    AnimationState* s = (*CameraAnimationComponent)[clip];
    s->speed = 1;
    s->time = 0;
    CameraAnimationComponent->crossFade(clip, kCrossFade);
}

// One source carries these sounds, so a new clip takes the place of the one before it.
void WeaponBehavior::playOther(const ClipRef& clip, float pitch) const {
    if (!otherfx || !clip || !PlayerPref::IsSoundOn) return;
    otherfx->clip = clip;
    otherfx->pitch = pitch;
    otherfx->volume = 1;
    otherfx->play();
}

void WeaponBehavior::resetShellReload() {
    bulletsReloaded = 0;
    // Stamps well before time zero, so that "long enough since" tests pass from the first second
    // of play.
    reloadStartTime = reloadEndTime = reloadLastStartTime = -16;
}

void WeaponBehavior::resetBurst() {
    burstState = false;
    burstShotsFired = 0;
}

// Moves rounds from the reserve to the magazine and keeps their sum. With a clip of 30, 12 left
// and 10 in reserve, 18 are needed, so all 10 go in: 22 left and a reserve of 0.
void WeaponBehavior::fillMagazine() {
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (ammo >= bulletsNeeded) {
        ammo -= bulletsNeeded;
        bulletsLeft = bulletsPerClip;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
}

// ---- Scene start and draw ----

void WeaponBehavior::applyUpgradeLevel() {
    PreferenceStore& prefs = engine().prefs();
    // A grenade gains a tenth per level; a gun gains a tenth per level above the first, so gun
    // level 1 leaves the base values and level 3 turns 40 damage into 48. The fields are scaled in
    // place, so a second run would compound the bonus.
    float factor =
        IsGarnade ? 0.1f * static_cast<float>(prefs.getInt(keys::kUpgradeGrenade, 0))
                  : 0.1f * static_cast<float>(prefs.getInt(keys::upgrade(weaponNumber - 2), 0) - 1);
    damage = scaled(static_cast<float>(damage), factor);
    force = scaled(static_cast<float>(force), factor);
    range = static_cast<float>(scaled(range, factor));
}

void WeaponBehavior::start() {
    if (PlayerPref::is_apply_chang)
        Ob_GPmanaer = missionEvents(engine());
    applyUpgradeLevel();
    // The first of the two alternating fire sources falls back to the ordinary one, so
    // `PlayerAltAutoFireSources` has something to play on.
    if (!autoFireAsource1) autoFireAsource1 = firefx;
    if (unarmed) return;
    if (isGun()) {
        if (muzzleFlash) {
            muzzleFlashColor = muzzleFlash->material().getColor("_TintColor");
            muzzleFlash->setEnabled(false);
        }
        if (muzzleLightObj) muzzleLightObj->setEnabled(false);
        // A gun keeps the rounds it was set up with, held within its clip size; other weapons
        // start full.
        bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
    } else {
        bulletsLeft = bulletsPerClip;
    }
    // Alpha lost per second by the flash, which starts at 0.4 to 0.5: from 0.5 it is gone in about
    // 0.25 s at 2, 0.14 s at 3.5 and 0.08 s at 6.5.
    muzzleFlashReduction = projectileCount >= 2 ? 2.0f : semiAuto ? 3.5f : 6.5f;
    // The bullet mask without water, for the second ray that `castPellet` sends on from the
    // water's surface.
    liquidMask = bulletMask & ~layers::bit(layers::kWater);
    shootStartTime = -1;
    shotSpreadAmt = shotSpread;
    if (PlayerAnimationComponent) {
        if (AnimationState* s = (*PlayerAnimationComponent)["RifleSprinting"]) s->speed = -1.5f;
        if (AnimationState* s = (*PlayerAnimationComponent)["PistolSprinting"];
            s && PistolSprintAnim)
            s->speed = -1.5f;
    }
    setAnimSpeed("Fire", fireAnimSpeed);
    setAnimSpeed("Ready", readyAnimSpeed);
    setAnimSpeed("Reload", reloadAnimSpeed);
    if (isShellByShell()) setAnimSpeed("Neutral", 1.5f);
    // `Fire` sets `silentShots` for a swing and needs the configured value to restore it at the
    // next shot.
    initialSilentShots = silentShots;
    ammo = std::clamp(ammo, 0, maxAmmo);
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
    // Seconds the gun needs after a sprint before `Fire` accepts a shot.
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
}

// Prepares the weapon as it is drawn. Sounds, a half-done pull and the reload request are reset on
// every call; the ready delay, sound and animation follow only for a usable weapon, during a
// switch of the holder and more than 2 s into the level.
void WeaponBehavior::InitializeWeapon() {
    if (firefx) {
        firefx->clip = fireSnd;
        firefx->spatialBlend = 0;
        firefx->stereoPan = 0;
    }
    if (autoFireAsource2) autoFireAsource2->clip = fireSnd;
    CancelWeaponPull();
    reloadAsked_ = false;  // a reload asked of the gun put away is not the new one's
    // A gap longer than one fire interval makes `Fire` restart its schedule from the current time.
    firingPauseMinimumTime = fireRate;
    // A weapon that neither reloads nor counts as non-reloading has nothing to show once its
    // reserve is spent, so the walker hides it.
    if (!doReload && !nonReloadWeapon && ammo < 1 && FPSWalkerComponent)
        FPSWalkerComponent->hideWeapon = true;
    // A reloading weapon is usable even when empty, and so is one with a melee swing.
    bool usable = ammo > 0 || doReload || meleeSwingDelay > 0;
    bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if (unarmed || !usable || engine().time().timeSinceLevelLoad <= 2 || !switching) return;
    // Flag and routine go together: a flag left set would block firing, and a routine left running
    // would load this weapon during its draw.
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    stopRoutine("Reload");
    // `Fire` refuses until `readyTimeAmt` has passed from this stamp.
    startTime = now();
    // Both clips are put at their end, so the weapon does not resume one that an earlier use left
    // partway.
    if ((fireOnRelease || isShellByShell()) && WeaponAnimationComponent)
        for (const char* clip : {"Ready", "Fire"})
            if (AnimationState* s = (*WeaponAnimationComponent)[clip]) s->setNormalizedTime(1);
    // The flag serves one draw. It scales the ready time, so 0.6 s with a modifier of 0.5 becomes
    // 0.3 s, and skips the ready sound and animation.
    if (isOffhandThrow) {
        isOffhandThrow = false;
        readyTimeAmt = readyTime * offhandThrowReadyMod;
        return;
    }
    readyTimeAmt = readyTime;
    playOther(readySnd);
    if (!PlayerWeaponsComponent->offhandThrowActive)
        playWeaponAnim("Ready", readyAnimSpeed, kCrossFade);
}

// Starts a reload on request and tells whether it did; `reloadInput` keeps the request while the
// answer is false. The last shot must be more than one fire interval old and the trigger released.
bool WeaponBehavior::CheckForReload() {
    if (reloading() || ammo <= 0 || !doReload || bulletsLeft >= bulletsPerClip ||
        now() - shootStartTime <= fireRate || fireHeld())
        return false;
    // While this is set, `cancelReload` does not complete a half-done reload; `sprintGate` clears
    // it as soon as the sprint stance is off.
    sprintReloadState = true;
    startRoutine("Reload", Reload());
    return true;
}

void WeaponBehavior::CancelWeaponPull() {
    releaseAnimState = fireOnReleaseState = pullAnimState = false;
    fireHoldTimer = fireHoldMult = 0;
}

// ---- The frame step ----

void WeaponBehavior::update() {
    const Time& t = engine().time();
    // In a pause nothing below may run: trigger presses would be taken and stamps set while the
    // clock stands still.
    if (t.timeScale <= 0 || t.deltaTime <= 0) return;
    // The holder, not the sprint pose or the pivot's nods between it and the gun, aims it.
    Transform& holder = PlayerWeaponsComponent ? PlayerWeaponsComponent->transform()
                        : object().parent()    ? object().parent()->transform()
                                               : transform();
    weaponLookDirection = glm::normalize(holder.forward());
    // Checked again each frame because the last round can be spent while the weapon is in hand.
    if (!doReload && !nonReloadWeapon && ammo < 1 && FPSWalkerComponent)
        FPSWalkerComponent->hideWeapon = true;
    // The explicit origin wins; otherwise it is a point set back behind the muzzle. With neither,
    // the previous value stays.
    if (shotOrigin)
        origin = shotOrigin->transform().position();
    else if (muzzleFlash)
        origin = muzzleFlash->transform().position() -
                 muzzleFlash->transform().forward() * shotOriginDist;
    // Without a player component the weapon behaves as if its owner were alive.
    bool alive = !FPSPlayerComponent || FPSPlayerComponent->hitPoints >= 1;
    // The order matters: `sprintGate` sets `canShoot` for this frame, and `emptyClick` and
    // `fireModeSwitch` read it. `controlReload` runs before it and sees the value of the previous
    // frame.
    if (!unarmed && alive) {
        lastReload = now() < reloadLastStartTime + reloadLastTime;
        controlReload();
        sprintGate();
        emptyClick();
        fireModeSwitch();
        // Ends the string of shots that widens the spread and steepens the climb. With a fire
        // interval of 0.1 s, a pause of more than 0.3 s starts it afresh.
        if (now() - shootStartTime > fireRate + 0.2f) bulletsJustFired = 0;
    }

    // Sounds slow down with the game: a fire pitch of 0.98 at half speed plays at 0.49.
    if (otherfx) otherfx->pitch = t.timeScale;
    if (firefx) firefx->pitch = firePitch * t.timeScale;
    if (autoFireAsource2 && firefx) autoFireAsource2->pitch = firefx->pitch;
    if (unarmed) return;
    if (!alive) {
        if (WeaponAnimationComponent) WeaponAnimationComponent->stop();
        // A throw waiting for its launch cannot go once the player is dead, as the steps below are
        // not reached, so its offhand state is ended here.
        if (doReleaseFire && PlayerWeaponsComponent)
            PlayerWeaponsComponent->offhandThrowActive = false;
        return;
    }
    fadeMuzzle();
    reloadInput();
    // Must come before `fireInput`, which picks up `doReleaseFire` and launches the throw in the
    // same frame.
    fireOnReleaseStep();
    offhandMelee();
    fireInput();
    if (now() - shootStartTime > 0.2f) shooting = false;
}

// After the frame's shots and the reload steps, so the HUD never lags a shot behind.
void WeaponBehavior::lateUpdate() {
    updateAmmoDisplay();
}

void WeaponBehavior::updateAmmoDisplay() {
    PlayerPref::BulletLeft = bulletsLeft;
    PlayerPref::Ammo = ammo;
    if (Ob_GPmanaer) Ob_GPmanaer->Ammo();
}

// Watches the reload from outside: breaks off one that is running when a sprint, hiding or the
// trigger calls for it, or starts one by itself when the magazine is empty.
void WeaponBehavior::controlReload() {
    if (!doReload || meleeActive) return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    bool hidden = walker && walker->hideWeapon;
    if (reloading()) {
        bool sprinting = walker && walker->sprintActive && walker->moving &&
                         !walker->cancelSprint && !walker->sprintReload && !fireHeld();
        // Holding the trigger breaks off a shell-by-shell reload, but not before two loads are in
        // and `reloadTime` has passed since the last of them. With one shell per load, that means
        // two shells.
        bool fireBreaksShells = isShellByShell() && fireHeld() &&
                                bulletsReloaded >= 2 * bulletsToReload &&
                                now() >= reloadEndTime + reloadTime;
        if (sprinting || hidden || fireBreaksShells) cancelReload();
        return;
    }
    bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    // A sprint clears `canShoot`, yet a walker that may reload while sprinting still gets its
    // automatic reload.
    bool mayFire = canShoot || (walker && walker->sprintReload);
    if (bulletsLeft < 1 && now() - shootStartTime > fireRate && mayFire && ammo > 0 && !switching &&
        !hidden && weaponReady()) {
        if (!isShellByShell()) setAnimSpeed("Reload", reloadAnimSpeed);
        setAnimSpeed("Ready", readyAnimSpeed);
        startRoutine("Reload", Reload());
    }
}

void WeaponBehavior::cancelReload() {
    // Cleared by hand because the stopped routine never reaches the place where it would do so
    // itself.
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    stopRoutine("Reload");
    if (isShellByShell()) {
        // Shells already pushed in stay in the magazine; only the counters and stamps of this
        // reload are dropped.
        resetShellReload();
        playWeaponAnim("Neutral", 1.5f, kCrossFade);
    }
    if (CameraAnimationComponent)
        for (const char* clip : kCameraReloadClips)
            if (AnimationState* s = (*CameraAnimationComponent)[clip]) s->setNormalizedTime(1);
    // A magazine reload more than half done counts as finished: with a `reloadTime` of 2 s,
    // breaking off at 1.2 s still fills the magazine, while at 0.8 s the sound stops and the clip
    // runs backward.
    if (!isShellByShell() && now() - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        fillMagazine();
        sprintReloadState = true;
        return;
    }
    if (otherfx) {
        otherfx->stop();
        otherfx->clip = nullptr;
    }
    if (!isShellByShell()) playWeaponAnim("Reload", -1.5f * reloadAnimSpeed, kCrossFade);
}

/// Entering the sprint lowers and turns the gun (its sprint clip forward) and stamps the
/// switch time; leaving it brings the gun back (the clip backward).
void WeaponBehavior::playSprintPose(bool sprinting) {
    // Acts on a change alone, since it is called every frame and would otherwise restart the
    // cross-fade each time.
    if (sprinting == sprintAnimState || !PlayerAnimationComponent) return;
    sprintAnimState = sprinting;
    const char* clip = PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    AnimationState* s = (*PlayerAnimationComponent)[clip];
    if (!s) return;
    float speed = PistolSprintAnim ? kPistolSprintSpeed : kRifleSprintSpeed;
    s->speed = sprinting ? speed : -speed;
    PlayerAnimationComponent->crossFade(clip, kSprintFade);
    if (sprinting && PlayerWeaponsComponent) PlayerWeaponsComponent->sprintSwitchTime = now();
}

// Decides `canShoot` for the frame. `sprintState` is false while the gun is down, so the moment it
// comes back up can be stamped once in `recoveryTime`.
void WeaponBehavior::sprintGate() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) {
        canShoot = true;
        if (!sprintState) {
            sprintState = true;
            recoveryTime = now();
        }
        return;
    }
    // A hidden weapon loses its pull. Climbing also lowers it and bars firing, whereas other
    // reasons for hiding leave `canShoot` true.
    if (walker->hideWeapon) {
        CancelWeaponPull();
        hideAnimState = true;
        if (walker->lowerGunForClimb) {
            if (IronsightsComponent) IronsightsComponent->climbMove = isGun() ? -0.4f : -1.4f;
            canShoot = false;
            sprintState = false;
        } else {
            canShoot = true;
        }
        return;
    }
    bool held = fireHeld();
    // The stance in which the gun is lowered. Holding fire lifts it out of a sprint but not out of
    // a crawl, and a reload prevents it unless the walker may reload while sprinting.
    bool stance = (walker->sprintActive || walker->prone) &&
                  (!reloading() || walker->sprintReload) && !walker->crouched && !zoomedWithGun() &&
                  !walker->cancelSprint && (walker->grounded || !walker->jumping) &&
                  walker->fallingDistance <= 0.75f && (!held || walker->prone);
    // Lying still therefore leaves the gun usable; crawling in either direction lowers it.
    bool moves = walker->forwardSprintOnly ? walker->inputY != 0 : walker->moving;
    if (walker->prone) moves = moves || walker->inputX != 0;
    playSprintPose(stance && moves);
    if (stance && moves) {
        canShoot = false;
        sprintState = false;
    } else {
        canShoot = true;
        // Stamped only on the change: a fresh stamp every frame would keep the recovery delay in
        // `Fire` from ever running out.
        if (!sprintState) {
            sprintState = true;
            recoveryTime = now();
        }
        if (!stance) sprintReloadState = false;
    }
    if (IronsightsComponent) IronsightsComponent->climbMove = 0;
    // During an offhand throw the hidden state stays as it is.
    if (!PlayerWeaponsComponent || !PlayerWeaponsComponent->offhandThrowActive)
        hideAnimState = false;
}

// Clicks once per pull of an empty weapon: `cantFireState` drops with the click and comes back
// when the trigger is let go.
void WeaponBehavior::emptyClick() {
    if (cantFireState && fireHeld() && canShoot && bulletsLeft < 1 && doReload && ammo < 1 &&
        !meleeIfNoAmmo && !sprintAnimPast(kSprintAnimLimit)) {
        playOther(noammoSnd);
        shooting = false;
        cantFireState = false;
    }
    if (fireHeld()) return;
    cantFireState = true;
    waterFireState = false;
    // Samples the audio clock about every 2 s while the trigger is up. If `Fire` later reads the
    // very same value, the audio clock has stopped and it times shots by the game clock.
    if (now() - oldTimeChecked > 2) {
        oldTime = engine().service<AudioService>()->dspTime();
        oldTimeChecked = now();
    }
}

// Changes mode once per press, with `fireModeState` as the latch. A weapon with `burstAndAuto`
// goes from semi to burst, then automatic, then semi again; otherwise the switch toggles semi.
void WeaponBehavior::fireModeSwitch() {
    bool pressed = InputComponent && InputComponent->fireModePress;
    if (!pressed) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || sprintAnimPast(kSprintAnimLimit)) return;
    resetBurst();
    doReleaseFire = false;
    if (!fireModeSelectable) return;
    bool pellets = projectileCount >= 2;
    if (!semiAuto) {
        if (burstAndAuto && burstFire) {
            burstFire = false;
        } else {
            semiAuto = true;
            // The flash fades at the rates set in `start`, so both places must agree.
            muzzleFlashReduction = pellets ? 2.0f : 3.5f;
        }
    } else {
        semiAuto = false;
        muzzleFlashReduction = pellets ? 2.0f : 6.5f;
        if (burstAndAuto) burstFire = true;
    }
    fireModeState = false;
    playOther(noammoSnd);
}

void WeaponBehavior::fadeMuzzle() {
    float dt = engine().time().deltaTime;
    if (muzzleFlash && muzzleFlash->enabled()) {
        Material& m = muzzleFlash->material();
        m.tint.a -= muzzleFlashReduction * dt;
        if (m.tint.a <= 0) {
            m.tint.a = 0;
            muzzleFlash->setEnabled(false);
        }
    }
    // The light holds its full intensity for `muzzleLightDelay` seconds before it starts to fade.
    if (muzzleLightObj && muzzleLightObj->enabled() &&
        now() - muzzleLightTime_ > muzzleLightDelay) {
        muzzleLightObj->intensity -= muzzleLightReduction * dt;
        if (muzzleLightObj->intensity <= 0) {
            muzzleLightObj->intensity = 0;
            muzzleLightObj->setEnabled(false);
        }
    }
}

void WeaponBehavior::reloadInput() {
    // A reload asked for while the gun cannot start one yet (the last shot still within the
    // fire interval, the trigger not let go) waits for it instead of being lost; it lapses
    // once there is nothing to reload or a reload has begun some other way.
    if (InputComponent && InputComponent->reloadPress) reloadAsked_ = true;
    if (!reloadAsked_) return;
    bool stillWanted = doReload && ammo > 0 && bulletsLeft < bulletsPerClip && !reloading();
    // A request that no longer makes sense is dropped without trying; one that `CheckForReload`
    // turns down stays for the next frame.
    if (!stillWanted || CheckForReload()) reloadAsked_ = false;
}

// Runs a throw in three steps over several frames: the pull while held, the release animation once
// let go, and the launch `releaseTime` later, handed to `fireInput` through `doReleaseFire`.
void WeaponBehavior::fireOnReleaseStep() {
    if (!fireOnRelease || ammo <= 0 || meleeActive) return;
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if ((weapons && weapons->displayingGrenade) || hideAnimState ||
        (walker && (walker->holdingObject || walker->hideWeapon)))
        return;
    bool offhand = weapons && weapons->offhandThrowActive;
    bool grenadeInHand = weapons && weapons->grenadeWeapon == weaponNumber;
    // An offhand throw holds the pin only until its release: after it, the throw goes.
    bool holding = fireHeld() || (offhand && !releaseAnimState) ||
                   (grenadeInHand && weapons->pullGrenadeState);
    // A new pull waits until the last throw's fire interval and release time are both over.
    if (holding && now() - shootStartTime > fireRate && now() - releaseTimer > releaseTime) {
        if (!pullAnimState) {
            playWeaponAnim("Pull", PullAnimSpeed * (offhand ? 1.25f : 1.0f), kCrossFade);
            playOther(pullSnd);
            pullTimer = now();
            // `releaseAnimState` marks a throw that is still to be launched. Setting it also ends
            // the hold that an offhand throw makes on its own.
            pullAnimState = fireOnReleaseState = releaseAnimState = true;
        }
        fireHoldTimer = std::min(fireHoldTimer + engine().time().deltaTime, maxHoldTime);
        // The hold as a fraction from 0 to 1: 0.5 s of a 2 s maximum gives 0.25.
        // `launchProjectile` turns it into force and a shorter fuse.
        fireHoldMult = fireHoldTimer / maxHoldTime;
        if (grenadeInHand && !(InputComponent && InputComponent->grenadeHold))
            weapons->pullGrenadeState = false;
    }
    // Letting go before `pullTime` is over does not lose the throw: `fireOnReleaseState` stays set
    // and the release follows when the pull is done.
    if (!fireHeld() && fireOnReleaseState && now() - pullTimer > pullTime && weaponReady()) {
        pullAnimState = false;
        releaseTimer = now();
        playWeaponAnim("Fire", fireAnimSpeed, 0.15f);
        fireOnReleaseState = false;
    }
    // Waits for the throwing motion, so the projectile leaves during the animation and not at its
    // first frame.
    if (releaseAnimState && !fireOnReleaseState && now() - releaseTimer > releaseTime) {
        doReleaseFire = true;
        if (otherfx) otherfx->stop();
        releaseAnimState = false;
        // Tells the holder that the offhand grenade is on its way.
        if (offhand && grenadeInHand) weapons->grenadeThrownState = true;
    }
}

void WeaponBehavior::offhandMelee() {
    if (meleeActive && now() - lastMeleeTime > meleeAttackTime) {
        meleeActive = false;
        if (isShellByShell()) playWeaponAnim("Ready", readyAnimSpeed, kCrossFade);
    }
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!offhandMeleeAttack || (walker && walker->holdingObject) || !InputComponent) return;
    // Turns the camera's 0 to 360 degrees into a signed angle with down as positive, so 350 reads
    // as -10 and a slight look up is not taken for a steep look down.
    float pitch = cameraObj ? math::deltaAngle(0, cameraObj->transform().eulerAngles().x) : 0;
    if (pitch > 70 && !allowDownwardMelee) return;
    // With `meleeIfNoAmmo`, pressing fire on an empty magazine swings too.
    bool asked = InputComponent->meleePress ||
                 (meleeIfNoAmmo && InputComponent->firePress && bulletsLeft < 1);
    if (!asked || meleeActive || now() - shootStartTime <= fireRate ||
        now() - lastMeleeTime <= meleeAttackTime || pullAnimState || fireHoldTimer > 0 ||
        !weaponReady() || (walker && walker->crawling) || burstState)
        return;
    meleeActive = true;
    lastMeleeTime = now();
    // With both times at zero, the interval test in `Fire` passes and the swing does not wait for
    // the last shot's schedule.
    nextFireTime = lastFireTime = 0;
    if (reloading()) {
        stopRoutine("Reload");
        // No null check is needed, as `reloading()` is true only when the component exists.
        IronsightsComponent->reloading = false;
        if (CameraAnimationComponent)
            for (const char* clip : kCameraReloadClips)
                if (AnimationState* s = (*CameraAnimationComponent)[clip]) s->setNormalizedTime(1);
    }
    // Called directly, because `fireInput` ignores the trigger while `meleeActive` is set.
    Fire();
}

// Turns the trigger into calls of `Fire` by mode: a pending throw first, then semi, burst or
// automatic. Letting go resets the latches for the next press.
void WeaponBehavior::fireInput() {
    bool held = fireHeld();
    if (fireOnRelease && doReleaseFire && !waterFireState) {
        Fire();
    } else if (!held || meleeActive || fireOnRelease) {
        semiState = false;
        burstHold = false;
    } else if (semiAuto) {
        if (!semiState) {
            Fire();
            // Set even when `Fire` refused, so a press made too early is used up and does not fire
            // late.
            semiState = true;
        }
    } else if (burstFire) {
        // `burstState` carries the burst on after the trigger is let go; `burstHold` keeps a held
        // trigger from starting a second one.
        if (!burstState && !burstHold) {
            burstState = true;
            if (burstShotsFired < burstShots) burstHold = true;
        }
    } else {
        Fire();
    }
    if (!burstState || !burstFire) return;
    bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if (!canShoot || reloading() || switching || sprintAnimPast(kSprintAnimLimit) ||
        !weaponReady()) {
        resetBurst();
        return;
    }
    // `Fire` keeps the pace, and `FireOneShot` does the counting, so refused calls do not shorten
    // the burst.
    if (burstShotsFired < burstShots) Fire();
    if (burstShotsFired >= burstShots) resetBurst();
}

// ---- Reload ----

Routine WeaponBehavior::Reload() {
    // A magazine reload takes one pass; a shell-by-shell reload makes one pass per load. Its first
    // load goes in without a wait, each later one after `reloadTime`.
    bool firstShell = true;
    while (true) {
        const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
        bool fastSprint = walker && walker->sprintActive && !walker->cancelSprint &&
                          !walker->sprintReload &&
                          (std::abs(walker->inputX) > 0.75f || std::abs(walker->inputY) > 0.75f);
        // Tested again on each pass, so conditions that change between two shells end the loading.
        if (meleeActive || (walker && walker->hideWeapon) ||
            engine().time().timeSinceLevelLoad < 2 || fastSprint || ammo < 1)
            co_return;
        if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
        if (PlayerPref::CurrentWeaponName == "Sniper" && Ob_GPmanaer) Ob_GPmanaer->Zoom_out();
        if (!isShellByShell()) {
            playOther(reloadSnd);
            playCameraAnim(PistolSprintAnim                         ? "CameraReloadPistol"
                           : weaponNumber >= 5 && weaponNumber <= 7 ? "CameraReloadAK47"
                                                                    : "CameraReloadMP5");
            playWeaponAnim("Reload", reloadAnimSpeed, kCrossFade);
        }
        // Set before the wait, because `Fire` and `controlReload` judge the whole reload by this
        // flag.
        if (IronsightsComponent) IronsightsComponent->reloading = true;
        reloadStartTime = now();
        resetBurst();
        if (!isShellByShell() || !firstShell) co_await wait(reloadTime);
        firstShell = false;
        if (!isShellByShell()) {
            if (IronsightsComponent) IronsightsComponent->reloading = false;
            // Rounds move only after the wait, so a routine stopped earlier has changed neither
            // magazine nor reserve.
            fillMagazine();
            co_return;
        }
        if (!loadShells()) co_return;
    }
}

// Puts in one load and tells whether another should follow. With a clip of 8, 5 left, one shell
// per load and enough reserve, the need reads 3, 2, then 1, so the third call plays the closing
// sound and returns false.
bool WeaponBehavior::loadShells() {
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    // The smaller of room and load size, so the last load cannot overfill the magazine.
    int shells = std::min(bulletsNeeded, bulletsToReload);
    if (ammo >= shells) {
        bulletsLeft += shells;
        ammo -= shells;
        bulletsReloaded += bulletsToReload;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
    if (bulletsNeeded < 1) {
        if (IronsightsComponent) IronsightsComponent->reloading = false;
        bulletsReloaded = 0;
        return false;
    }
    // `bulletsNeeded` is the room before this load, so more room than one load holds means
    // something is still missing.
    bool more = bulletsNeeded > bulletsToReload && ammo >= 1;
    float scale = engine().time().timeScale;
    playOther(more ? reloadSnd : reloadLastSnd, engine().random().range(0.95f * scale, scale));
    playWeaponAnim("Reload", more ? shellRldAnimSpeed : 1.0f, kCrossFade);
    if (!more) {
        reloadLastStartTime = now();
        if (IronsightsComponent) IronsightsComponent->reloading = false;
    }
    playCameraAnim("CameraReloadSingle");
    // Firing may interrupt the shells once `reloadTime` has passed from this stamp.
    reloadEndTime = now();
    // The last shell ends the reload: nothing is left to load.
    return more;
}

// ---- Firing ----

void WeaponBehavior::Fire() {
    // A reloading weapon is checked by its magazine, others by their reserve; an offhand swing
    // needs neither.
    if (!meleeActive && (doReload ? bulletsLeft < 1 : ammo < 1)) return;
    if (semiAuto && semiState) return;
    if (CameraControlComponent && CameraControlComponent->rotating) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // Under water a gun that cannot fire there gives one click per press instead of a shot.
    if (walker && walker->holdingBreath && isGun() &&
        (!fireableUnderwater || walker->lowerGunForSwim)) {
        if (cantFireState) {
            playOther(noammoSnd);
            cantFireState = false;
            waterFireState = true;
        }
        return;
    }
    // Only a shell-by-shell reload can be interrupted by a shot, with at least two loads in the
    // magazine and the last shell's time over.
    if (reloading() && (!isShellByShell() || bulletsLeft < 2 * bulletsToReload ||
                        now() < reloadEndTime + reloadTime))
        return;
    // A released throw or a swing goes ahead in a sprint, during a switch and before recovery
    // ends, but still waits for the ready time tested below.
    bool launchOrSwing = doReleaseFire || meleeActive;
    bool switching = PlayerWeaponsComponent && PlayerWeaponsComponent->switching;
    if ((!canShoot || switching) && !launchOrSwing) return;
    if (!launchOrSwing && now() <= recoveryTime + recoveryTimeAmt) return;
    if (now() <= startTime + readyTimeAmt) return;

    AudioService* audio = engine().service<AudioService>();
    // Shots are timed by the audio clock so their sounds can be scheduled on it. When it has not
    // moved since `emptyClick` sampled it, the game clock takes over, and the old times are zeroed
    // because the two clocks cannot be compared.
    if (audio->dspTime() != oldTime) {
        time = audio->dspTime();
        audioDisabled = false;
    } else {
        time = engine().time().time;
        if (!audioDisabled) {
            lastFireTime = nextFireTime = 0;
            audioDisabled = true;
        }
    }
    // A minimum gap of 0.8 intervals from the last shot's due time: at 0.1 s per shot, nothing is
    // accepted for 0.08 s.
    if (lastFireTime + 0.8 * fireRate > time) return;
    // After a pause the schedule restarts now. Without this, the old due time would lie in the
    // past and the first shots would come too fast.
    if (time > lastFireTime + firingPauseMinimumTime) nextFireTime = time;
    // In slow motion the interval must pass on the game clock as well.
    bool slowMotionPaced = engine().time().timeScale >= 1 || now() >= shootStartTime + fireRate;
    // A shot is taken up to `schedulingTime` early: due at 10.00 with 0.02, it is accepted from
    // just after 9.98 and its sound is set for 10.00.
    if (!slowMotionPaced || time <= nextFireTime - schedulingTime) return;

    firePitch = engine().random().range(0.96f, 1.0f);
    if (!meleeActive) {
        // Scheduling ahead is used at normal speed only; otherwise the sound starts at once.
        if (engine().time().timeScale == 1) {
            PlayerAltAutoFireSources(nextFireTime);
        } else if (firefx && PlayerPref::IsSoundOn) {
            firefx->clip = fireSnd;
            firefx->volume = fireVol;
            firefx->play();
        }
        silentShots = initialSilentShots;
    } else {
        if (firefx && PlayerPref::IsSoundOn) firefx->playOneShot(meleeSnd, fireVol);
        silentShots = true;
    }
    lastFireTime = nextFireTime;
    // Counted from the due time and not from this frame, so uneven frames do not slow the rate:
    // due at 10.00 and taken at 10.01, the next shot is still due at 10.10 with an interval of 0.1
    // s.
    nextFireTime += fireRate;
    if (isShellByShell()) resetShellReload();

    // Stopped before the restart, so a swing still in its delay does not strike as well.
    stopRoutine("FireOneShot");
    startRoutine("FireOneShot", FireOneShot());
    // A shot ends the reload: routine and flag are dropped together, or the shells would go on
    // loading during fire.
    stopRoutine("Reload");
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    if (otherfx) otherfx->clip = nullptr;

    if (!meleeActive && isGun()) {
        ++bulletsJustFired;
        MuzzFlash();
        if (spawnShell) startRoutine("SpawnShell", SpawnShell());
    }
    if (!walker || !walker->holdingObject) {
        shootStartTime = now();
        shooting = true;
        // Cleared after the launch, so one release gives one throw.
        doReleaseFire = false;
    }
}

// Alternates between two sources, so scheduling the next shot does not cut off the sound of the
// one before.
void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    if (firefx) firefx->clip = fireSnd;
    if (autoFireAsource2) autoFireAsource2->clip = fireSnd;
    curAutofireAsource = !curAutofireAsource;
    AudioSource* source = curAutofireAsource ? autoFireAsource1.get() : autoFireAsource2.get();
    if (!source) return;
    source->volume = fireVol;
    if (PlayerPref::IsSoundOn) source->playScheduled(playTime);
}

Routine WeaponBehavior::FireOneShot() {
    // Fixed at the start, because `meleeActive` can change during the waits below.
    bool swing = meleeActive || !isGun();
    if (meleeActive && FPSWalkerComponent && FPSWalkerComponent->sprintActive) co_await wait(0.15);
    // Counts flesh hits per shot, for the limit in `HitObject`.
    hitCount = 0;
    if (!swing) {
        if (useWeaponKick) playWeaponAnim("Fire", fireAnimSpeed, fireAnimFadeSpeed);
        if (doReload)
            --bulletsLeft;
        else
            --ammo;
        if (burstFire) ++burstShotsFired;
    } else {
        swingSide = !swingSide;
        if (meleeActive)
            playWeaponAnim("Melee", meleeAnimSpeed, 0.1f);
        else
            playWeaponAnim(swingSide ? "MeleeSwingRight" : "MeleeSwingLeft", meleeAnimSpeed, 0.1f);
        // The blow lands partway through the swing, so the target is sought after the delay and
        // not when it starts.
        co_await wait(meleeActive ? offhandMeleeDelay : meleeSwingDelay);
    }
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        // Drawn anew for each pellet, which spreads the pattern of a weapon with several
        // projectiles.
        direction = SprayDirection();
        if (swing)
            meleeCast();
        else if (projectilePoolIndex == 0)
            castPellet();
        else
            launchProjectile();
    }
    // The kick climbs the view after the shot has left along it.
    if (!swing && useWeaponKick) WeaponKick();
}

void WeaponBehavior::castPellet() {
    auto* physics = engine().service<PhysicsWorld>();
    if (!cameraObj) return;
    Transform& cam = cameraObj->transform();
    bool dz = MouseLookComponent && MouseLookComponent->dzAiming;
    // A sum that is not normalized; `HitObject` multiplies its push by this vector, so the length
    // counts as well as the direction.
    Vec3 aim = weaponLookDirection + direction;
    if (auto hit = physics->raycast(cam.position(), dz ? aim : direction, range, bulletMask)) {
        HitObject(*hit, aim, false);
        // A shot into water goes on from the surface with a mask that leaves water out, so what
        // lies below is also hit.
        if (hit->object && hit->object->tag() == "Water")
            if (auto below = physics->raycast(hit->point, direction, range, liquidMask))
                HitObject(*below, aim, true);
    }
    if (!useTracers || !WeaponEffectsComponent) return;
    Vec3 from = cam.position() + cam.right() * tracerOffset.x + cam.up() * tracerOffset.y +
                cam.forward() * smokeForward + weaponLookDirection * tracerOffset.z;
    WeaponEffectsComponent->BulletTracers(aim, from, tracerDist, tracerSwimDist, true);
}

void WeaponBehavior::meleeCast() {
    auto* physics = engine().service<PhysicsWorld>();
    if (!cameraObj) return;
    rangeAmt = meleeActive ? offhandMeleeRange : range;
    float heightMod = FPSWalkerComponent ? FPSWalkerComponent->playerHeightMod : 0;
    Vec3 from = cameraObj->transform().position();
    Vec3 aim = weaponLookDirection + direction;
    // Sweeps a sphere of 0.15 radius, with reach growing by half the height modifier: a range of 2
    // with a modifier of 0.5 reaches 2.5.
    auto hit = physics->sphereCast(from, 0.3f * 0.5f, aim, rangeAmt + rangeAmt * heightMod * 0.5f,
                                   bulletMask);
    // The thin ray is a second try for a target the sweep did not report.
    if (!hit) hit = physics->raycast(from, aim, rangeAmt, bulletMask);
    if (hit) HitObject(*hit, aim, false);
}

void WeaponBehavior::launchProjectile() {
    VornObjectPool* pool = VornObjectPool::instance();
    if (!pool || !cameraObj) return;
    Transform& cam = cameraObj->transform();
    Object* projectile = pool->SpawnPooledObj(
        projectilePoolIndex, cam.position() + cam.forward() * projSpawnForward, cam.rotation());
    if (!projectile) return;
    auto* physics = engine().service<PhysicsWorld>();
    Collider* collider = projectile->getComponent<Collider>();
    // The projectile starts close to the player's capsule and would otherwise bounce off it.
    if (collider && pool->FPSWalkerCapsule)
        physics->ignoreCollision(*collider, *pool->FPSWalkerCapsule);
    // With a force of 20, a minimum of 5 and a quarter hold, the throw gets 10; without the pull
    // setting it gets the full force.
    float forceAmt =
        pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
    if (auto* body = projectile->getComponent<Rigidbody>()) {
        // A pooled copy may still carry the motion of its last use, which would add to this throw.
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
        body->addForce(direction * forceAmt, ForceMode::Impulse);
        if (projRotUp > 0 || projRotSide > 0) {
            Random& rng = engine().random();
            // Raises the spin limit before the torque is applied, so the spin is not held to a
            // lower one.
            body->setMaxAngularVelocity(math::degrees(10));
            body->addRelativeTorque(math::kUp * rng.range(projRotSide, 1.5f * projRotSide) +
                                        math::kRight * rng.range(projRotUp, 1.5f * projRotUp),
                                    ForceMode::Impulse);
        }
    }
    // A longer hold burns the fuse down: with a `fuseTime` of 4, a quarter hold leaves 3.2 s and a
    // full hold 0.2 s.
    lastFuse = fuseTime * (1 - fireHoldMult) + 0.2f;
    if (auto* grenade = projectile->getComponent<ThrownCharge>())
        grenade->Arm(lastFuse, static_cast<float>(damage));
    // Reset last, since both the force and the fuse above read the hold.
    fireHoldTimer = fireHoldMult = 0;
}

// Applies one hit in order: push, damage, then visible effects. A second cast, below the water's
// surface, pushes and damages but leaves no effects.
void WeaponBehavior::HitObject(const RaycastHit& hit, const Vec3& directionArg, bool isSecondCast) {
    if (Rigidbody* body = hit.rigidbody; body && body->useGravity() && !body->isKinematic())
        body->addForceAtPosition(
            directionArg * (static_cast<float>(force) / (engine().time().fixedDeltaTime * 100)),
            hit.point);
    damageAmt = meleeActive ? offhandMeleeDamage : static_cast<float>(damage);
    Vec3 camPos = cameraObj ? cameraObj->transform().position() : origin;
    if (hitTargets && hit.object) {
        WeaponHit wh{*hit.object, damageAmt, directionArg, camPos, &object()};
        if (hitTargets->dispatch(wh) && FPSPlayerComponent) FPSPlayerComponent->UpdateHitTime();
    }
    if (isSecondCast || !WeaponEffectsComponent || !hit.object) return;
    bool melee = !isGun() || meleeActive;
    if (hit.object->tag() == "Flesh") {
        // At most three flesh effects per shot, however many pellets land; damage has already been
        // dealt for each of them.
        if (++hitCount > 3) return;
        // Moves the effect 0.2 back toward the camera, off the surface that was hit.
        Vec3 back = cameraObj ? cameraObj->transform().forward() * 0.2f : Vec3(0);
        WeaponEffectsComponent->ImpactEffects(hit.collider, hit.point - back, false, melee,
                                              hit.normal);
        return;
    }
    WeaponEffectsComponent->ImpactEffects(hit.collider, hit.point, false, melee, hit.normal);
    // Triggers get the impact effect but no mark.
    if (hit.collider && !hit.collider->isTrigger()) WeaponEffectsComponent->BulletMarks(hit, melee);
}

// Picks a random direction around the view. A `shotSpread` of 0.06 shrinks to 0.02 when zoomed, to
// 0.012 when zoomed with a selectable weapon set to semi, and crouching takes a further quarter
// off.
Vec3 WeaponBehavior::SprayDirection() {
    bool crouched = FPSWalkerComponent && FPSWalkerComponent->crouched;
    bool selectableSemi = fireModeSelectable && semiAuto;
    float spread = zoomedWithGun() ? shotSpread / (selectableSemi ? 5.0f : 3.0f)
                                   : shotSpread / (selectableSemi ? 2.0f : 1.0f);
    shotSpreadAmt = (crouched ? 0.75f : 1.0f) * spread;
    // Grows with the string of shots: 1.2 at first, then a rising power. With 4 shots before
    // recoil and an increase of 4, a count of 11 gives 8 to the power 1.2, over 4, or about 3.
    float string = 1;
    if (useRecoilIncrease)
        string =
            bulletsJustFired < shotsBeforeRecoil
                ? 1.2f
                : std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil), 1.2f) /
                      aimDirRecoilIncrease;
    Random& rng = engine().random();
    float amount = string * shotSpreadAmt;
    // Sideways offsets against a forward part of 1: an amount of 0.02 strays about 1.1 degrees at
    // most on each axis.
    Vec3 local(amount * (1 - 2 * rng.value()), amount * (1 - 2 * rng.value()), 1);
    // Shots leave along the view, where the crosshair is: the gun model's own pose (its
    // draw, kick and sway animations) only moves the picture.
    const Transform& aim = cameraObj ? cameraObj->transform() : transform();
    return aim.transformDirection(local);
}

void WeaponBehavior::WeaponKick() {
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    bool prone = walker && walker->prone;
    // Zoomed or prone, the gun kicks by its plain values. Otherwise side and up kick grow by 1.75,
    // or 2.75 when moving crouched, and the roll is halved.
    if ((zoomedWithGun() || prone) && isGun()) {
        kickUpAmt = kickUp;
        kickSideAmt = kickSide;
        kickRollAmt = kickRoll;
    } else {
        float mult = walker && walker->crouched && walker->moving ? 2.75f : 1.75f;
        kickRollAmt = kickRoll * 0.5f;
        kickUpAmt = kickUp * mult;
        kickSideAmt = kickSide * mult;
    }
    Random& rng = engine().random();
    float side = rng.range(-2 * kickSideAmt, 2 * kickSideAmt);
    // The upward kick has no low values: a `kickUp` of 2 fired standing gives 3.5, and so a kick
    // between 5.25 and 7.
    float up = rng.range(1.5f * kickUpAmt, 2 * kickUpAmt);
    bool dz = MouseLookComponent && MouseLookComponent->dzAiming;
    if (!dz) {
        // Chooses a side first, then a size of at least half, so the roll is not close to zero.
        // After the factor of 1.5 and the clamp it lies between 0.75 and 1 times `kickRollAmt`.
        float roll = rng.value() < 0.5f ? rng.range(kickRollAmt * 0.5f, kickRollAmt)
                                        : rng.range(-kickRollAmt, -kickRollAmt * 0.5f);
        randZkick = std::clamp(1.5f * roll, -kickRollAmt, kickRollAmt);
    }
    if (cameraObj) {
        Transform& cam = cameraObj->transform();
        kickRotation = math::fromEuler(cam.localEulerAngles() - Vec3(up, side, 0));
        // Moves the camera a tenth of the way to the kicked pose, so a kick of 6 degrees lifts the
        // view by about 0.6.
        cam.setLocalRotation(glm::slerp(cam.localRotation(), kickRotation, 0.1f));
    }
    SmoothMouseLook* look = MouseLookComponent.get();
    if (!useViewClimb || dz || !look) return;
    // Feeds the climb into the look's own recoil fields, so it adds up from shot to shot, unlike
    // the camera nudge above.
    float climbSide = viewClimbRight + side * 0.25f * viewClimbSide;
    if (!useRecoilIncrease) {
        if (viewClimbUp > 0) look->recoilY += up * 0.125f * viewClimbUp;
        if (viewClimbRight > 0 || viewClimbSide > 0) look->recoilX += climbSide;
        return;
    }
    float m = prone ? 0.5f : 1.2f;
    // From `shotsBeforeRecoil` on, the climb steepens like the spread in `SprayDirection`; prone
    // it stays at the flat half.
    if (bulletsJustFired >= shotsBeforeRecoil && !prone)
        m = std::pow(static_cast<float>(bulletsJustFired + 1 - shotsBeforeRecoil), 1.2f) /
            viewKickIncrease;
    look->recoilY += (m / 6) * up * 0.125f * viewClimbUp;
    look->recoilX += m * 0.5f * climbSide;
}

void WeaponBehavior::MuzzFlash() {
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    Random& rng = engine().random();
    if (muzzleFlash) {
        bool underWater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
        Color c = underWater && PlayerWeaponsComponent
                      ? PlayerWeaponsComponent->waterMuzzleFlashColor
                      : muzzleFlashColor;
        // The starting alpha from which `fadeMuzzle` counts down to switch the flash off.
        c.a = rng.range(0.4f, 0.5f);
        muzzleFlash->material().tint = c;
        Transform& flash = muzzleFlash->transform();
        Vec3 euler = flash.localEulerAngles();
        // A random roll keeps rapid flashes from looking alike.
        flash.setLocalEulerAngles({euler.x, euler.y, rng.range(0.0f, 360.0f)});
        muzzleFlash->setEnabled(true);
    }
    if (muzzleLightObj) {
        muzzleLightObj->intensity = kMuzzleLightIntensity;
        muzzleLightObj->setEnabled(true);
        muzzleLightTime_ = now();
    }
    if (useMuzzleSmoke && muzzleSmokeParticles) {
        Transform& smoke = muzzleSmokeParticles->transform();
        Vec3 muzzle = muzzleFlash ? muzzleFlash->transform().position() : origin;
        smoke.setPosition(muzzle + weaponLookDirection * (smokeForward + muzzleSmokeOffset));
        muzzleSmokeParticles->colorAtStart.a = muzzleSmokeAlpha;
        muzzleSmokeParticles->emit(
            static_cast<int>(std::lround(muzzleSmokeParticles->emissionRate)));
    }
    // Smoke from the barrel needs a sustained string, as `bulletsJustFired` falls back to 0 after
    // a pause.
    if (useBarrelSmoke && barrelSmokeParticles && bulletsJustFired > barrelSmokeShots)
        startRoutine("BarrelSmoke", BarrelSmoke());
}

Routine WeaponBehavior::BarrelSmoke() {
    float until = now() + barrelSmokeDuration;
    while (now() < until && barrelSmokeParticles) {
        // Read again each frame, so the smoke stays at the muzzle while the gun moves.
        Vec3 muzzle = muzzleFlash ? muzzleFlash->transform().position() : origin;
        barrelSmokeParticles->transform().setPosition(muzzle);
        barrelSmokeParticles->emit(1);
        co_await nextFrame();
    }
}

Routine WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0) co_await wait(shellEjectDelay);
    VornObjectPool* pool = VornObjectPool::instance();
    Object* eject = zoomedWithGun() && shellEjectPositionZoom ? shellEjectPositionZoom.get()
                                                              : shellEjectPosition.get();
    if (!pool || !eject) co_return;
    Transform& at = eject->transform();
    Object* shell = pool->SpawnPooledObj(shellRBPoolIndex, at.position(), at.rotation());
    if (!shell) co_return;
    // Set at each ejection because pooled shells are reused.
    shell->transform().setLocalScale(shellScale);
    shell->setParent(&object());
    // Comes after placing and parenting, as the shell begins its ride with the weapon from that
    // pose.
    if (auto* ejection = shell->getComponent<ShellEjection>()) ejection->InitializeShell(*this);
    if (auto* body = shell->getComponent<Rigidbody>()) {
        Random& rng = engine().random();
        // Side and up vary by a fifth around their set values, while the forward part can point
        // either way, so shells scatter to both sides of the ejection line.
        Vec3 push = at.right() * shellSide * rng.range(0.8f, 1.2f) +
                    at.up() * shellUp * rng.range(0.8f, 1.2f) +
                    at.forward() * shellForward * rng.range(-1.0f, 1.0f);
        body->addForce(push * shellForce * 10.0f, ForceMode::VelocityChange);
    }
}

}  // namespace velkrin
