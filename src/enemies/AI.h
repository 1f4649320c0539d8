#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class Animator;
class AudioSource;
class CapsuleCollider;
class CharacterDamage;
class Collider;
class FPSRigidBodyWalker;
class NavAgent;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class PlayerWeapons;
class WeaponBehavior;
class WaypointGroup;

/// The brain of a full enemy (or of a friendly character of the same kind). It stands
/// guard, patrols a waypoint route, follows the player or hunts the player, and attacks a
/// target; it sees by rays from its eye (a hunter, which always knows where the player is,
/// only once the player is within its attack reach), hears the player's gunshots and
/// notices a player standing behind it. Its routines think every 0.3 s; turning and the
/// model's yaw run every frame.
class AI : public Behaviour {
public:
    // What a level or a template sets.
    bool spawned = false;      // a spawner starts it (SpawnNPC) instead of itself
    int factionNum = 1;        // 1 on the player's side, 2 hostile, 3 hostile to everyone
    bool huntPlayer = false;   // knows where the player is, runs at them, never gives up
    bool standWatch = false;   // guards its post instead of patrolling
    bool patrolOnce = false;   // stops at the last waypoint and stands guard there
    bool walkOnPatrol = true;  // walks (not runs) between waypoints
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;  // 1-based
    bool followPlayer = false;
    bool followOnUse = false;  // the player may order it to follow or stay
    bool leadPlayer = false;   // left out of group move orders
    bool ignoreFriendlyFire = false;
    float randomSpawnChance = 1;  // chance that it stays in the level at start
    bool useMecanim = false;      // which animation rule set SetSpeed uses
    float runSpeed = 6;
    float walkSpeed = 1;
    /// The ground speeds at which the walk and run clips' feet do not slide.
    float walkAnimSpeed = 0.7f;
    float runAnimSpeed = 3.8f;
    float idleYaw = 0;
    float movingYaw = 0;
    float shootRange = 15;          // attack distance
    float attackRange = 30;         // sight and target-search distance
    float listenRange = 30;         // hearing distance
    float sneakRangeMod = 0.4f;     // detection factor for a crouching player
    float shootAngle = 3;           // degrees of aiming error an attack allows
    float delayShootTime = 0.35f;   // from the attack animation's start to the hit
    float eyeHeight = 0.4f;         // above this node
    float pickNextDestDist = 2.5f;  // arrival distance
    /// Seconds it waits before its first thought; templates vary it from copy to copy, so
    /// that a crowd placed at once does not move in lock-step.
    float reactionDelay = 0;
    std::string AttackEffect;  // template spawned when an attack lands
    Ref<Object> AttackEffectPosition;

    // Voice and steps.
    float vocalVol = 0.7f;
    ClipRef stayFx1, stayFx2, followFx1, followFx2, moveToFx1, moveToFx2;
    ClipRef jokeFx, jokeFx2;
    int jokeActivate = 33;
    std::vector<ClipRef> tauntSnds;
    bool cancelAttackTaunt = false;
    float tauntDelay = 2;
    float tauntChance = 0.5f;
    float tauntVol = 0.7f;
    std::vector<ClipRef> alertSnds;
    float alertVol = 0.7f;
    std::vector<ClipRef> footSteps;
    float footStepVol = 0.5f;
    float walkStepTime = 1;
    float runStepTime = 1;

    // Found when enabled.
    Ref<Object> playerObj;
    Ref<Object> playerTransform;
    Ref<Object> playerLeanObj;  // the player's lean node, aimed at while the player leans out
    Ref<Object> NPCMgrObj;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<NPCAttack> NPCAttackComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<NPCSpawner> NPCSpawnerComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<AI> TargetAIComponent;
    Ref<NavAgent> agent;
    std::vector<Ref<Collider>> colliders;
    bool collisionState = false;
    Ref<Animator> AnimatorComponent;
    Ref<Object> objectWithAnims;  // the animated model; this object when empty
    Ref<Object> myTransform;
    Vec3 upVec = math::kUp;
    Ref<AudioSource> vocalFx;
    Ref<AudioSource> footstepsFx;
    LayerMask searchMask = 0;

    // State.
    float speedAmt = 1;
    float lastRunTime = 0;
    float yawAmt = 0;
    bool playerAttacked = false;
    float attackedTime = -16;
    Ref<Object> curWayPoint;
    bool orderedMove = false;
    bool animInit = false;
    bool animInitialized = false;
    float commandedTime = 0;
    float talkedTime = 0;
    bool countBackwards = false;
    Vec3 startPosition{0};
    float spawnTime = 0;
    float jokePlaying = 0;
    int jokeCount = 0;
    float lastTauntTime = 0;
    bool alertTaunt = false;
    float stepInterval = 0;  // footstep period; not positive while standing
    float attackRangeAmt = 30;
    Ref<Object> target;
    bool targetVisible = false;
    Vec3 targetPos{0};
    float attackTime = -16;  // end of the current attack animation
    bool attackFinished = true;
    bool turning = false;
    bool cancelRotate = false;
    float targetDistance = 0;
    Vec3 targetDirection{0};
    bool sightBlocked = false;
    bool playerIsBehind = false;  // the backstab window
    float targetEyeHeight = 0;
    bool pursueTarget = false;
    Vec3 lastVisibleTargetPosition{0};
    float timeout = 0;  // end of the search after losing sight or hearing
    bool heardPlayer = false;
    bool heardTarget = false;
    bool damaged = false;
    RaycastHit attackHit;
    int power = 0;  // whole hit points, mirrored from CharacterDamage

    /// Layers seen by sight and shots: world, interaction, the player's hit layers and body
    /// parts; the player's own object layer is added when the player is found.
    static constexpr LayerMask kSearchLayers = layers::mask({0, 10, 11, 13, 20});
    /// For this long after being hurt, the AI sees six times as far.
    static constexpr float kHurtMemory = 6;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

    void SpawnNPC();
    Routine spawnOncePlaying();
    void CanSeeTarget();
    /// Aims at the lean node while a player it is after leans out beyond arm's length, and
    /// at the body again once the player stands straight or comes close.
    void followLean(float distance);
    void TravelToPoint(const Vec3& position);
    void SearchTarget();
    void SetSpeed(float speed);
    Object* PickNextWaypoint(Object* currentWaypoint, int curWaypointNumber);
    void Shoot();
    void attackeffectf();
    void CommandNPC();
    void GoToPosition(const Vec3& position, bool runToPos);
    void ChangeFaction(int factionChange);
    /// The answer of the first follower to a group move order.
    void answerMoveOrder();
    void InitializeAnim();

    /// Leaves the registry of living characters.
    void unregister();
    /// Height of the player's chest above the player's node (where sight and blows aim).
    float playerAimHeight() const;
    /// The attack animation is still playing on layer 0.
    bool attackPlaying() const;
    /// On the player's side and never attacked by the player.
    bool friendlyToPlayer() const { return factionNum == 1 && !playerAttacked; }
    /// The target is the player or the player's lean node.
    bool targetIsPlayer() const;
    bool targetIsLean() const;
    Vec3 eyePosition() const;

private:
    Routine StandWatch();
    Routine Patrol();
    Routine AttackTarget();
    Routine RotateTowards(Vec3 position, float rotationSpeed, float turnTimer, bool attacking);
    Routine UpdateModelYaw();
    Routine PlayFootSteps();
    WaitAwaiter pace() const;

    void findPlayer();
    void addSources();
    CapsuleCollider* playerCapsule() const;
    float now() const;
    bool hurtRecently() const;
    void guardPass();
    bool perceiveOrSearch();
    void followMovement();
    void standStill(const char* idleLog);
    bool standingGuard();
    bool hearPlayer(float distance);
    bool behindCheck();
    bool sightWalk(const std::vector<RaycastHit>& hits);
    void endAttack();
    void engage(float distance);
    void giveUp();
    void taunt();
    void countJoke();
    void playVoice(const ClipRef& clip, float volume);
    void playRandomVoice(const std::vector<ClipRef>& clips, float volume);
    bool isOwnPart(const Object* o) const;
    bool isTargetPart(const Object* o) const;
    bool targetAlive() const;
    float aimAngle() const;
};

}  // namespace velkrin
