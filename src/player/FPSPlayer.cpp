/*
 * Keeps one player's hit points, needs, aim and game speed up to date and turns changes into
 * sound, screen effects and calls on the mission controller. Damage enters through ApplyDamage,
 * healing and starvation through HealPlayer, and both end in reportHealth; falling below 1 hit
 * point leads to Die, which schedules the game over a second later. The frame step eases the time
 * scale first, then refreshes the weapon in hand, because the zoom and crosshair steps after it
 * read that weapon. Timers compare against the engine's game clock, while the bullet-time easing
 * runs on unscaled time. The rig must be found at start, but most references are still tested for
 * null where used.
 */
#include "player/FPSPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ColorCorrection.h"
#include "player/Activatable.h"
#include "player/AmmoPickup.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthPickup.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/NeedPickup.h"
#include "player/PainFade.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponPickup.h"
#include "state/LevelLoadFade.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kLevelFadeSeconds = 2;
constexpr float kHitMarkerSeconds = 0.3f;
constexpr float kGameOverDelay = 1;
constexpr float kBulletTimeEase = 3;      // time scale per second, into bullet time and out
constexpr float kBulletTimeSnap = 0.05f;  // this close to full speed, it is full speed
constexpr float kBulletTimeCheck = 0.1f;  // seconds between looks at the clock
const char* const kSniper = "Sniper";

float seconds(const Engine& e) {
    return static_cast<float>(e.time().time);
}

/// A jolt component: -99..100, with the small values pushed out to ±50 so a hit always shows.
int joltAxis(Random& rng) {
    int v = rng.range(-99, 101);
    if (v >= 1 && v <= 49) return 50;
    if (v >= -49 && v <= -1) return -50;
    return v;
}
}  // namespace

// A stored controller wins. Without one, the lookup happens only while `is_apply_chang` is set,
// and its result is not stored here. The result can be null, so callers test it before use.
MissionEvents* FPSPlayer::controller() const {
    if (Ob_GPmanaer) return Ob_GPmanaer.get();
    if (!PlayerPref::is_apply_chang) return nullptr;
    return missionEvents(engine());
}

void FPSPlayer::start() {
    hitPoints = std::clamp(hitPoints, 0.0f, 100.0f);
    if (PlayerPref::is_apply_chang)
        Ob_GPmanaer = missionEvents(engine());
    findRig();
    // The time scale belongs to the engine and outlives a player, so a slow-down left over from an
    // earlier one is cleared here.
    engine().time().timeScale = 1;
    switchOffPlayerContacts();
    LevelLoadFade::FadeAndLoadLevel(engine(), Color::black(), kLevelFadeSeconds, true);
    if (hitmarkerGuiObjInstance) hitmarkerGuiObjInstance->setActive(false);
    if (MissionEvents* gp = controller()) {
        if (crosshairEnabled)
            gp->CrossHairShow();
        else
            gp->CrossHairHide();
    }
    reportHealth();
}

// Fills only the references that are still empty, so what the builder set is kept. The order
// matters: the camera control comes first, since the camera object and the weapon holder are both
// reached through it.
void FPSPlayer::findRig() {
    if (!InputComponent) InputComponent = object().getComponent<InputControl>();
    if (!FPSWalkerComponent) FPSWalkerComponent = object().getComponent<FPSRigidBodyWalker>();
    if (!IronsightsComponent) IronsightsComponent = object().getComponent<Ironsights>();
    if (!CameraControlComponent)
        CameraControlComponent = object().getComponentInChildren<CameraControl>(true);
    if (!mainCamTransform && CameraControlComponent)
        mainCamTransform = &CameraControlComponent->object();
    if (!PlayerWeaponsComponent && CameraControlComponent && CameraControlComponent->weaponObj)
        PlayerWeaponsComponent =
            CameraControlComponent->weaponObj->getComponentInChildren<PlayerWeapons>(true);
    auto sources = object().getComponents<AudioSource>();
    if (!otherfx && !sources.empty()) otherfx = sources[0];
    if (!hitmarkfx && sources.size() > 1) hitmarkfx = sources[1];
    // A spatial blend of 0 makes a source 2D, so the player's own sounds do not pan or fade with
    // position. This covers sources beyond the two used here as well.
    for (AudioSource* s : sources) s->spatialBlend = 0;
}

// The player's capsule does not touch what it shoots through or picks up, nor its own lean
// capsule.
void FPSPlayer::switchOffPlayerContacts() {
    auto* physics = engine().service<PhysicsWorld>();
    physics->ignoreLayerCollision(11, 12);
    physics->ignoreLayerCollision(12, 12);
    // The list contains 8 itself, so colliders that share layer 8 do not touch one another either.
    for (int other : {2, 13, 12, 11, 10, 8}) physics->ignoreLayerCollision(8, other);
}

// ---- Damage and healing -------------------------------------------------------------------

void FPSPlayer::ApplyDamage(float damage, Object* attacker, bool isMeleeAttack) {
    (void)isMeleeAttack;
    // Picked-up armor absorbs the whole hit, including flash, sound and jolt. The first hit starts
    // the armor through the controller and sets `IsStartArmor`, so later hits do not start it
    // again.
    if (PlayerPref::IsPickArmor) {
        if (!PlayerPref::IsStartArmor) {
            if (MissionEvents* gp = controller()) gp->StartArmor();
            PlayerPref::IsStartArmor = true;
        }
        return;
    }
    // Below 1 counts as dead, so 0.5 hit points is not alive. Returning here keeps hits on a dead
    // player from repeating the feedback or moving the regeneration delay.
    if (hitPoints < 1) {
        if (!showHpUnderZero) hitPoints = 0;
        return;
    }
    timeLastDamaged = seconds(engine());
    if (attacker) {
        lastHitFrom = attacker->transform().position();
        lastHitTime = timeLastDamaged;
    }
    // An invulnerable player loses nothing but still gets the feedback and a restarted
    // regeneration delay. The subtraction comes before the feedback because painSoundFor judges
    // the hit points that are left.
    if (!invulnerable) hitPoints -= damage;
    reportHealth();
    painFeedback(damage);
    cameraJolt(damage);
    if (hitPoints < 1) Die();
}

void FPSPlayer::painFeedback(float damage) {
    Color flash = PainColor;
    flash.a = painOpacity(damage);
    PainFade::FadeIn(engine(), flash, nullptr, painFadeLength);
    float now = seconds(engine());
    // The flash above appears for each hit that gets this far, but the grunts are spaced by a
    // random 0.5 to 0.75 s so that rapid hits do not stack their sounds.
    if (now < gotHitTimer) return;
    if (ClipRef clip = painSoundFor(damage); clip && otherfx && PlayerPref::IsSoundOn)
        otherfx->playOneShot(clip, 1);
    gotHitTimer = now + engine().random().range(0.5f, 0.75f);
}

// Linear in the damage on top of a base of 0.12: 10 damage gives 0.24 and 30 gives 0.48, before
// the cap of `kMaxOpacity`.
float FPSPlayer::painOpacity(float damage) {
    return std::clamp(0.12f + damage * 0.012f, 0.0f, PainFade::kMaxOpacity);
}

// Holding the breath takes precedence over the size of the hit. Otherwise both grunts must be set,
// or neither plays. A hit of 10 at 45 hit points leaves 35, which is under 40 and so picks the big
// one.
ClipRef FPSPlayer::painSoundFor(float damage) const {
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath) return painDrown;
    if (!painBig || !painLittle) return nullptr;
    return damage > 30 || hitPoints < 40 ? painBig : painLittle;
}

void FPSPlayer::cameraJolt(float damage) {
    if (!mainCamTransform || (CameraControlComponent && CameraControlComponent->thirdPersonActive))
        return;
    Random& rng = engine().random();
    float x = static_cast<float>(joltAxis(rng)), y = static_cast<float>(joltAxis(rng));
    // With the default kick amount the divisor is 0.16, so 10 damage gives 62.5. The clamp at the
    // slerp brings that down to 0.15, which turns the camera 15% of the way to the jolted angle.
    float t = damage / (painScreenKickAmt * 10);
    if (zoomed) t /= 3;
    Transform& cam = mainCamTransform->transform();
    Quat target = math::fromEuler(cam.localEulerAngles() - Vec3(x, y, 0));
    cam.setLocalRotation(glm::slerp(cam.localRotation(), target, std::clamp(t, 0.0f, 0.15f)));
}

// Cannot revive: below 1 hit point it returns at once. A negative amount counts only with
// `isHungryThirsty`. At 95 hit points, healing 25 reaches 120, under the default maximum of 200,
// and the last clamp makes it 100. It does not call Die, so a caller that hurts through it must
// check for death.
void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (hitPoints < 1) return;
    if (hitPoints + healAmt > maximumHitPoints)
        hitPoints = maximumHitPoints;
    else if (healAmt >= 0 || isHungryThirsty)
        hitPoints += healAmt;
    hitPoints = std::clamp(hitPoints, 0.0f, 100.0f);
    reportHealth();
}

void FPSPlayer::reportHealth() {
    // The colour follows the rounded value: 40.3 rounds to 40 and is yellow, 40.7 rounds to 41 and
    // is white. The controller gets the unrounded hit points.
    float shown = std::nearbyint(hitPoints);
    healthTextColor = shown <= 25   ? Color::red()
                      : shown <= 40 ? Color{1, 0.92f, 0.016f, 1}
                                    : Color::white();
    if (MissionEvents* gp = controller()) gp->Health(hitPoints);
}

// A negative amount feeds the player. Each call also restarts the interval, so the next point of
// hunger comes a full `hungerInterval` later.
void FPSPlayer::UpdateHunger(float hungerAmt) {
    hungerPoints = std::clamp(hungerPoints + hungerAmt, 0.0f, maxHungerPoints);
    lastHungerTime = seconds(engine());
}

void FPSPlayer::UpdateThirst(float thirstAmt) {
    thirstPoints = std::clamp(thirstPoints + thirstAmt, 0.0f, maxThirstPoints);
    lastThirstTime = seconds(engine());
}

// ---- Death --------------------------------------------------------------------------------

void FPSPlayer::Die() {
    // Damage and starvation can both lead here; the flag lets the death sound and the hand-over
    // happen once.
    if (dead_) return;
    dead_ = true;
    // Clearing the flag makes easeBulletTime bring the game back to full speed instead of holding
    // the slow motion until its routine ends.
    bulletTimeActive = false;
    bool underWater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
    if (const ClipRef& clip = underWater ? dieDrown : die; clip && otherfx && PlayerPref::IsSoundOn)
        otherfx->playOneShot(clip, 1);
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        walker->inputX = walker->inputY = 0;
        walker->cancelSprint = true;
    }
    PlayerPref::IsGameOver = true;
    // One hand-over however the player died: the mission timer schedules the same call.
    MissionEvents* gp = controller();
    // The delayed call runs on the controller and may outlast the player, so it holds a `Ref` and
    // tests it. If the player is gone, the controller's GameOver is called directly, without the
    // colour effect.
    Ref<FPSPlayer> self = this;
    if (!gp)
        invoke("gameover", kGameOverDelay, [this] { gameover(); });
    else if (!gp->isInvoking("GameOver"))
        gp->invoke("GameOver", kGameOverDelay, [self, gp] {
            if (self)
                self->gameover();
            else
                gp->GameOver();
        });
}

void FPSPlayer::gameover() {
    if (mainCamTransform)
        if (auto* look = mainCamTransform->getComponent<ColorCorrection>()) look->setEnabled(true);
    if (MissionEvents* gp = controller()) gp->GameOver();
}

void FPSPlayer::RestartMap() {
    restarting = true;
    LevelLoadFade::FadeAndLoadLevel(engine(), Color::black(), kLevelFadeSeconds, false);
}

// ---- Every frame --------------------------------------------------------------------------

void FPSPlayer::update() {
    // A paused game must stop before easeBulletTime, which would otherwise move the time scale up
    // from 0 during or after bullet time.
    if (engine().time().timeScale <= 0) return;
    easeBulletTime();
    float now = seconds(engine());
    if (PlayerWeaponsComponent)
        WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
    using Mode = Ironsights::zoomType;
    Mode mode = IronsightsComponent ? IronsightsComponent->zoomMode : Mode::both;
    // The three modes share one rule in zoomInput and differ only in this delay: 0 makes a release
    // close the zoom, 999 makes a release practically never close it, and 0.4 separates a tap from
    // a hold.
    zoomDelay = mode == Mode::hold ? 0 : mode == Mode::toggle ? 999 : 0.4f;
    regenerate(now);
    hungerAndThirst(now);
    zoomInput(now);
    crosshair(now);
    lookAndUse();
}

// Heals at a rate per second: 25 at 60 frames per second is about 0.42 a frame. Starvation also
// sets `timeLastDamaged`, so it holds regeneration back just as a hit does.
void FPSPlayer::regenerate(float now) {
    if (regenerateHealth && hitPoints < maxRegenHealth && now - timeLastDamaged > healthRegenDelay)
        HealPlayer(healthRegenRate * engine().time().deltaTime, false);
}

void FPSPlayer::hungerAndThirst(float now) {
    // The references bind to the player's own fields, so one loop body can update hunger and
    // thirst in place.
    struct Need {
        bool on;
        float& points;
        float max;
        float& lastRise;
        float interval;
        float& lastHurt;
        float hurtInterval;
        float hurt;
        void (FPSPlayer::*rise)(float);
    };
    for (Need need :
         {Need{usePlayerHunger, hungerPoints, maxHungerPoints, lastHungerTime, hungerInterval,
               lastStarveTime, starveInterval, starveDmgAmt, &FPSPlayer::UpdateHunger},
          Need{usePlayerThirst, thirstPoints, maxThirstPoints, lastThirstTime, thirstInterval,
               lastThirstDmgTime, thirstDmgInterval, thirstDmgAmt, &FPSPlayer::UpdateThirst}}) {
        if (!need.on) continue;
        // The rise function resets `lastRise` itself, which makes this one point per interval:
        // from 0 to 100 at 7 s a point takes about 700 s.
        if (now - need.lastRise > need.interval) (this->*need.rise)(1);
        // The hit point test is repeated for each need, so thirst does not hurt a player whom
        // hunger has killed in the same frame.
        if (need.points < need.max || hitPoints < 1 || now - need.lastHurt <= need.hurtInterval)
            continue;
        HealPlayer(need.hurt, true);
        PainFade::FadeIn(engine(), PainColor, nullptr, painFadeLength);
        if (hitPoints < 1) Die();
        timeLastDamaged = need.lastHurt = now;
    }
}

// ---- Zoom ---------------------------------------------------------------------------------

bool FPSPlayer::zoomAllowed() const {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    return weapon && weapon->canZoom && !reloading &&
           !(walker && (walker->crawling || walker->hideWeapon));
}

// A press toggles the zoom once, guarded by `zoomStartState` until the release. A press while
// zooming is not allowed stays pending, so holding the button through a reload aims when it ends.
// The delay is multiplied by the time scale because the clock slows too: 0.4 s becomes 0.14 s of
// game time at a scale of 0.35.
void FPSPlayer::zoomInput(float now) {
    bool held = InputComponent && InputComponent->zoomHold;
    float scale = engine().time().timeScale;
    if (held && zoomAllowed()) {
        if (!zoomStartState) {
            zoomStart = now;
            zoomStartState = true;
            zoomEndState = false;
            if (zoomEnd - now < zoomDelay * scale) setZoom(!zoomed);
        }
    } else if (!held && !zoomEndState) {
        zoomEnd = now;
        zoomEndState = true;
        zoomStartState = false;
        // A hold longer than the delay aims only while held; the scope closes with it.
        if (now - zoomStart > zoomDelay * scale && zoomed) setZoom(false);
    }
    if (zoomed && FPSWalkerComponent && FPSWalkerComponent->crawling) setZoom(false);
}

void FPSPlayer::setZoom(bool on) {
    zoomed = on;
    if (!on) zoomStopTime = seconds(engine());
    MissionEvents* gp = controller();
    // Other weapons change only the flag and the stop time; the scope calls below are for the
    // sniper. The crosshair stays hidden after zooming out as well, until crosshair() shows it
    // again 0.2 s later.
    if (!gp || PlayerPref::CurrentWeaponName != kSniper) return;
    if (on) {
        gp->Zoom_in1();
        gp->CrossHairHide();
    } else {
        gp->Zoom_out();
    }
    gp->CrossHairHide();
}

// ---- Crosshair, hit marker, use -----------------------------------------------------------

void FPSPlayer::UpdateHitTime() {
    hitTime = seconds(engine());
    // Clearing the state makes the next crosshair() see a change, so a second hit within 0.3 s
    // plays the marker sound again.
    hitMarkerState = false;
}

void FPSPlayer::crosshair(float now) {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    bool gun = weapon && weapon->meleeSwingDelay == 0 && !weapon->unarmed;
    bool marker = gun && now < hitTime + kHitMarkerSeconds;
    if (marker != hitMarkerState && hitmarkerGuiObjInstance) {
        hitmarkerGuiObjInstance->setActive(marker);
        if (marker && hitmarkfx && hitMarker && PlayerPref::IsSoundOn)
            hitmarkfx->playOneShot(hitMarker, 1);
    }
    hitMarkerState = marker;
    bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    // Hidden while aiming or reloading, back 0.2 s after the zoom ended.
    bool visible = crosshairEnabled && gun && !reloading && !zoomed && now > zoomStopTime + 0.2f;
    // The controller is called only when visibility changes, not on each frame.
    if (visible == crosshairVisibleState) return;
    crosshairVisibleState = visible;
    if (MissionEvents* gp = controller()) {
        if (visible && !PlayerPref::IsZoom)
            gp->CrossHairShow();
        else
            gp->CrossHairHide();
    }
}

void FPSPlayer::lookAndUse() {
    // Cleared before the early returns, so a reticle does not linger on an old target while the
    // player is busy or dead.
    objToPickup = nullptr;
    bool busy = (IronsightsComponent && IronsightsComponent->reloading) ||
                (PlayerWeaponsComponent && PlayerWeaponsComponent->switching) ||
                (FPSWalkerComponent && FPSWalkerComponent->holdingObject);
    auto* physics = engine().service<PhysicsWorld>();
    if (busy || !mainCamTransform || hitPoints < 1) return;
    const Transform& cam = mainCamTransform->transform();
    float heightMod = FPSWalkerComponent ? FPSWalkerComponent->playerHeightMod : 0;
    auto hit = physics->raycast(cam.position(), cam.forward(), reachDistance + heightMod, rayMask,
                                QueryTriggers::Collide);
    if (!hit) return;
    Object* target = hit->object;
    objToPickup = target;
    // What the player takes tells the item and everything above it (a trap springs).
    if (auto* health = target->getComponentInParent<HealthPickup>()) {
        Activatable::sendUpward(*target);
        health->PickUpItem(&object());
        return;
    }
    if (auto* ammo = target->getComponentInParent<AmmoPickup>()) {
        Activatable::sendUpward(*target);
        ammo->PickUpItem();
        return;
    }
    // Health and ammo above are taken just by looking at them within reach. From here on the use
    // button is needed, and a press notifies the target's activatables even if it is no pickup.
    if (!InputComponent || !InputComponent->usePress) return;
    Activatable::sendUpward(*target);
    if (auto* weapon = target->getComponentInParent<WeaponPickup>()) weapon->PickUpItem();
    if (auto* need = target->getComponentInParent<NeedPickup>()) need->PickUpItem();
}

// ---- Bullet time --------------------------------------------------------------------------

void FPSPlayer::ActivateBulletTime(float duration) {
    if (!allowBulletTime || dead_ || bulletTimeActive || engine().time().timeScale == 0) return;
    startRoutine("BulletTime", bulletTime(duration));
}

// The routine only raises and lowers the flag; easeBulletTime does the slowing. The duration is
// game time, so 3 s at a scale of 0.35 lasts about 8.6 s for the person playing, and the 0.1 s
// checks can end it slightly late.
Routine FPSPlayer::bulletTime(float duration) {
    bulletTimeActive = true;
    float start = seconds(engine());
    while (seconds(engine()) - start < duration) co_await wait(kBulletTimeCheck);
    bulletTimeActive = false;
}

/// The time scale moves to the bullet-time speed while it runs and back to 1 after it, the
/// physics step shrinking with it, so that bodies slow down smoothly too.
void FPSPlayer::easeBulletTime() {
    Time& t = engine().time();
    // With nothing to ease, the time scale and physics step are left alone, so other code may set
    // them.
    if (!bulletTimeActive && !bulletTimeFxState_ && !easingBack_) return;
    // Unscaled time keeps the easing from slowing itself down. Going from 1 to 0.35 at 3 per
    // second takes about 0.22 s.
    float step = kBulletTimeEase * t.unscaledDeltaTime;
    if (bulletTimeActive) {
        if (!bulletTimeFxState_) {
            // Started at full speed, the physics step is still the normal one.
            if (!easingBack_) initialFixedTime = t.fixedDeltaTime;
            bulletTimeFxState_ = true;
            easingBack_ = false;
            if (otherfx && enterBulletTimeFx && PlayerPref::IsSoundOn)
                otherfx->playOneShot(enterBulletTimeFx, 1);
        }
        t.timeScale = math::moveTowards(t.timeScale, bulletTimeScale, step);
    } else {
        if (bulletTimeFxState_) {
            bulletTimeFxState_ = false;
            easingBack_ = true;
            if (otherfx && exitBulletTimeFx && PlayerPref::IsSoundOn)
                otherfx->playOneShot(exitBulletTimeFx, 1);
        }
        t.timeScale = math::moveTowards(t.timeScale, 1.0f, step);
        if (1 - t.timeScale < kBulletTimeSnap) {
            t.timeScale = 1;
            easingBack_ = false;
        }
    }
    // At the default 0.02 s step and a scale of 0.35 this gives 0.007 s. Once the scale is back at
    // exactly 1, the same line restores the normal step.
    t.fixedDeltaTime = initialFixedTime * t.timeScale;
}

void FPSPlayer::onDestroy() {
    // The physics step belongs to the engine, and start() resets only the time scale. Without
    // this, the next player would take the shrunken step for the normal one.
    if (bulletTimeFxState_ || easingBack_) engine().time().fixedDeltaTime = initialFixedTime;
}

}  // namespace velkrin
