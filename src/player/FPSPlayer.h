#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"

namespace velkrin {

class AudioSource;
class CameraControl;
class FPSRigidBodyWalker;
class MissionEvents;
class InputControl;
class Ironsights;
class PlayerWeapons;
class WeaponBehavior;

/// The player's state: hit points and everything that changes them (damage with the shop's
/// armor, healing, regeneration, hunger and thirst), the feedback of a hit (red flash, pain
/// sound, camera jolt), death and the hand-over to the mission's game over, the zoom input
/// (the sniper's scope), the crosshair and hit marker, bullet time, and the look-and-use ray
/// that collects pickups. Every change of hit points is reported to the mission controller.
class FPSPlayer : public Behaviour {
public:
    // Health and damage.
    float hitPoints = 100;
    /// Healing stops here before the final clamp to 100.
    float maximumHitPoints = 200;
    bool invulnerable = false;
    /// A dead player keeps a negative value instead of 0.
    bool showHpUnderZero = true;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    float healthRegenRate = 25;
    float timeLastDamaged = 0;
    /// Earliest time of the next pain sound.
    float gotHitTimer = -1;
    Color PainColor{0.221f, 0, 0, 0.44f};
    float painFadeLength = 0.75f;
    /// Where the last hit with a known attacker came from, and when (-1: none yet): the HUD's
    /// hit-direction marker points there.
    Vec3 lastHitFrom{0};
    float lastHitTime = -1;
    /// The divisor of the camera jolt.
    float painScreenKickAmt = 0.016f;
    ClipRef painLittle, painBig, painDrown, die, dieDrown, enterBulletTimeFx, exitBulletTimeFx,
        hitMarker;
    /// The player's two 2D sound players: feedback and the hit marker.
    Ref<AudioSource> otherfx, hitmarkfx;

    // Hunger and thirst: the points count up toward the maximum, where the player starves.
    bool usePlayerHunger = false;
    float maxHungerPoints = 100;
    float hungerInterval = 7;
    float hungerPoints = 0;
    float lastHungerTime = 0;
    float lastStarveTime = 0;
    float starveInterval = 3;
    float starveDmgAmt = -5;
    bool usePlayerThirst = false;
    float maxThirstPoints = 100;
    float thirstInterval = 7;
    float thirstPoints = 0;
    float lastThirstTime = 0;
    float lastThirstDmgTime = 0;
    float thirstDmgInterval = 3;
    float thirstDmgAmt = -5;

    // Bullet time.
    bool allowBulletTime = true;
    bool bulletTimeActive = false;
    /// Game speed during bullet time; the time scale eases to it and back at 3 per second.
    float bulletTimeScale = 0.35f;
    /// The physics step outside bullet time; bullet time scales it with the game's speed.
    float initialFixedTime = 0.02f;

    // Zoom, by the aim's zoom mode: hold to aim, a tap toggles, or both (a tap toggles and a
    // longer hold aims while held).
    bool zoomed = false;
    float zoomStart = -2;
    bool zoomStartState = false;
    float zoomEnd = 0;
    bool zoomEndState = false;
    float zoomDelay = 0.4f;
    float zoomStopTime = 0;

    // Crosshair and hit marker.
    bool crosshairEnabled = true;
    bool crosshairVisibleState = true;
    /// When the player's shots last hurt something (the hit marker shows 0.3 s after it).
    float hitTime = -10;
    bool hitMarkerState = false;
    Ref<Object> hitmarkerGuiObjInstance;

    // Use and pick-up.
    LayerMask rayMask = layers::kDefaultCastMask & ~layers::mask({8, 22});
    float reachDistance = 2.1f;
    /// What the look-and-use ray rests on (a pickup shows its reticle).
    Ref<Object> objToPickup;
    /// Set by the weapon in hand while it is a melee weapon or swinging (backstabs).
    bool meleeAttackActive = false;
    bool canBackstab = false;

    bool showAmmo = true;
    bool restarting = false;
    /// The text colour of the health readout: red at 25 and below, yellow at 40 and below.
    Color healthTextColor = Color::white();

    // The rig, set by the builder or found when the scene starts.
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<Object> mainCamTransform;
    Ref<MissionEvents> Ob_GPmanaer;

    void start() override;
    void update() override;
    void onDestroy() override;

    /// Armor gate first: while armor runs nothing is lost; with armor picked up the hit only
    /// starts it. `attacker` may be null.
    void ApplyDamage(float damage, Object* attacker = nullptr, bool isMeleeAttack = false);
    /// Heals (or, hungry or thirsty, hurts) up to `maximumHitPoints`, then clamps to 0..100.
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void UpdateHunger(float hungerAmt);
    void UpdateThirst(float thirstAmt);
    void Die();
    void gameover();
    /// Fades to black over 2 s and reloads the level.
    void RestartMap();
    /// The hit marker: a shot of the player's damaged something.
    void UpdateHitTime();
    bool dead() const { return dead_; }
    /// The grunt of a hit: the big one for more than 30 damage or under 40 hit points left.
    ClipRef painSoundFor(float damage) const;
    /// Slows the game for `duration` seconds of game time; nothing while it already runs.
    void ActivateBulletTime(float duration);

private:
    MissionEvents* controller() const;
    void findRig();
    void switchOffPlayerContacts();
    void reportHealth();
    void painFeedback(float damage);
    /// How strong a hit's flash starts: a graze shows, a bite shows more, never blinding.
    static float painOpacity(float damage);
    void cameraJolt(float damage);
    void regenerate(float now);
    void hungerAndThirst(float now);
    void zoomInput(float now);
    void setZoom(bool on);
    void crosshair(float now);
    void lookAndUse();
    bool zoomAllowed() const;
    Routine bulletTime(float duration);
    void easeBulletTime();
    bool dead_ = false;
    bool bulletTimeFxState_ = false;  // the slowing down has begun (its sound played)
    bool easingBack_ = false;         // bullet time is over, the game speeds up again
    bool zoomHeldBefore_ = false;
};

}  // namespace velkrin
