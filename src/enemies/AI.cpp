/*
 * Drives an NPC through coroutines. SpawnNPC picks one of three loops: AttackTarget for a hunter,
 * Patrol for a route, StandWatch for a post. The two guard loops look for a target through
 * perceiveOrSearch and await AttackTarget, so they pause until the target is lost. Movement runs
 * through speedAmt, which callers set before TravelToPoint passes it to the agent and to SetSpeed,
 * which picks the animation and step timing. Orders change flags and startPosition, which the
 * loops read on their next pass.
 */
#include "enemies/AI.h"

#include <algorithm>
#include <cmath>

#include "enemies/CharacterDamage.h"
#include "enemies/Gait.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCRegistry.h"
#include "enemies/WaypointGroup.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/MissionPlay.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kPerceptionDelay = 1;  // after spawning, and for attacks after the level loads
// Seconds a target may stay unseen before a non-hunter gives up; each sighting in engage and each
// heard shot starts the count again.
constexpr float kSearchTime = 6;
constexpr float kHeardShotFor = 2;
// Cosine of the angle off the NPC's forward direction; -0.45 is about 117 degrees, so only a
// sector at its back counts as behind.
constexpr float kBehindDot = -0.45f;
// Replaces attackRange for a hunter, so that distance doesn't end the hunt.
constexpr float kHuntRange = 2048;
constexpr float kLeaning = 0.1f;      // sideways metres of the player's lean that count
constexpr float kLeanSeenBeyond = 2;  // metres; closer than this the whole body is in reach
constexpr float kAgentAcceleration = 60;
constexpr float kModelYawRate = 180;
// Seconds that Shoot sets attackTime ahead; until then the guard loops give no movement.
constexpr float kAttackHold = 2;
// Seconds between passes of the loops, which spares the ray casts of a look in every frame.
constexpr float kPassTime = 0.3f;
constexpr float kOrderPause = 0.5f;

// The root counts as part of itself, and a null part or a null root gives false.
bool within(const Object* part, const Object* root) {
    for (const Object* o = part; o; o = o->parent())
        if (o == root) return true;
    return false;
}

Vec3 flat(const Vec3& v) {
    return {v.x, 0, v.z};
}
}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------

void AI::awake() {
    // References that are already set are kept; only the empty ones are looked up.
    if (!objectWithAnims) objectWithAnims = &object();
    if (!AnimatorComponent)
        AnimatorComponent = objectWithAnims->getComponentInChildren<Animator>(true);
    if (!NPCAttackComponent) NPCAttackComponent = object().getComponent<NPCAttack>();
    if (!CharacterDamageComponent)
        CharacterDamageComponent = object().getComponent<CharacterDamage>();
    if (!agent) agent = object().getComponent<NavAgent>();
    addSources();
    colliders.clear();
    for (Collider* c : object().getComponentsInChildren<Collider>(true)) colliders.push_back(c);
}

void AI::addSources() {
    auto source = [this](float volume) {
        auto* s = object().addComponent<AudioSource>();
        s->spatialBlend = 1;
        s->maxDistance = 10;
        s->rolloff = AudioSource::Rolloff::Linear;
        s->volume = volume;
        s->playOnAwake = false;
        return s;
    };
    if (!footstepsFx) footstepsFx = source(footStepVol);
    if (!vocalFx) vocalFx = source(vocalVol);
}

void AI::onEnable() {
    myTransform = &object();
    upVec = math::kUp;
    startPosition = transform().position();
    // As long as kHurtMemory is no more than 16, hurtRecently is false even at time zero.
    attackedTime = -16;
    timeout = 0;
    // Makes the joke count as over from the start: with a clip of 3 seconds this is -6, and
    // CommandNPC's test -6 + 3 < now holds even at time zero.
    if (jokeFx) jokePlaying = -2 * jokeFx->length();
    // Lets guardPass switch off the collisions with the player again after each enabling.
    collisionState = false;
    findPlayer();
    if (agent) {
        agent->setSpeed(runSpeed);
        agent->setAcceleration(kAgentAcceleration);
    }
    attackRangeAmt = attackRange;
    if (AnimatorComponent) AnimatorComponent->play("Idle");
    // The first spawn waits for start, so that a level's settings made after placing apply.
    if (started() && !spawned) {
        // The old loops have to end first, or SpawnNPC would add a second set that steers the same
        // agent.
        stopAllRoutines();
        SpawnNPC();
    }
}

// Takes the player from the main camera's CameraControl and falls back to the object's name. The
// search mask is rebuilt from kSearchLayers each time, so repeated calls don't pile up player
// layers. Without a player it stops early, and the mask then holds no player layer.
void AI::findPlayer() {
    Object* camera = engine().find("Main Camera");
    auto* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    playerObj =
        control && control->playerObj ? control->playerObj.get() : engine().find("FPS Player");
    playerTransform = playerObj;
    searchMask = kSearchLayers;
    if (!playerObj) return;
    searchMask |= layers::bit(playerObj->layer());
    FPSWalker = playerObj->getComponent<FPSRigidBodyWalker>();
    playerLeanObj = FPSWalker ? FPSWalker->leanObj.get() : nullptr;
    if (control && control->weaponObj)
        PlayerWeaponsComponent = control->weaponObj->getComponent<PlayerWeapons>();
}

void AI::start() {
    NPCRegistryComponent = NPCRegistry::of(engine());
    NPCMgrObj = &NPCRegistryComponent->object();
    NPCRegistryComponent->Npcs.push_back(this);
    // A chance of 0.3 removes about seven NPCs in ten. The NPC is already in the registry here, so
    // it has to be taken out before it is destroyed.
    if (engine().random().value() > randomSpawnChance) {
        unregister();
        engine().destroy(&object());
        return;
    }
    if (CharacterDamageComponent) power = static_cast<int>(CharacterDamageComponent->hitPoints);
    // An NPC marked as spawned is passed over here and in onEnable, so its SpawnNPC call has to
    // come from elsewhere.
    if (spawned) return;
    startRoutine("SpawnNPC", spawnOncePlaying());
}

/// An enemy keeps still through the briefing and the intro's fly-over, and stirs once the
/// player has the controls.
Routine AI::spawnOncePlaying() {
    MissionPlay play(engine());
    while (!play.playing()) co_await nextFrame();
    if (reactionDelay > 0) co_await wait(reactionDelay);
    SpawnNPC();
}

void AI::onDisable() {
    // Drops a blow that Shoot has scheduled but that has not landed yet.
    cancelInvoke();
}

void AI::update() {
    // Uses the agent's real velocity rather than speedAmt, so the gait also fits while the agent
    // speeds up or is held back.
    if (AnimatorComponent && agent)
        matchGait(*AnimatorComponent, glm::length(agent->velocity()), walkAnimSpeed, runAnimSpeed);
}

void AI::unregister() {
    if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(this);
}

// ---- Small queries ----------------------------------------------------------------------

float AI::now() const {
    return static_cast<float>(engine().time().time);
}

bool AI::hurtRecently() const {
    return attackedTime + kHurtMemory > now();
}

CapsuleCollider* AI::playerCapsule() const {
    return playerObj ? playerObj->getComponent<CapsuleCollider>() : nullptr;
}

float AI::playerAimHeight() const {
    CapsuleCollider* capsule = playerCapsule();
    // Aims halfway between the capsule's centre and its top: centre 1 and height 2 give 1.5. It is
    // read afresh on each call, so a capsule that shrinks lowers the aim.
    return capsule ? capsule->center().y + 0.25f * capsule->height() : 0;
}

bool AI::attackPlaying() const {
    // A finished clip can leave the animator in the "Attack" state, so the time has to be below 1
    // as well.
    return AnimatorComponent && AnimatorComponent->isInState("Attack") &&
           AnimatorComponent->normalizedTime() < 1;
}

bool AI::targetIsPlayer() const {
    return target && (target == playerTransform.get() || targetIsLean());
}

bool AI::targetIsLean() const {
    return target && target == playerLeanObj.get();
}

bool AI::targetAlive() const {
    // Only answers for a target that is an NPC. For the player TargetAIComponent is empty and the
    // result is false, which is why callers test targetIsPlayer beside it. An NPC without a health
    // component counts as alive.
    AI* other = TargetAIComponent.get();
    if (!other || !other->enabled()) return false;
    CharacterDamage* health = other->CharacterDamageComponent.get();
    return !health || health->hitPoints > 0;
}

Vec3 AI::eyePosition() const {
    return transform().position() + upVec * eyeHeight;
}

bool AI::isOwnPart(const Object* o) const {
    return within(o, &object());
}

/// The lean node belongs to the player, so the body beside it counts as the target too.
bool AI::isTargetPart(const Object* o) const {
    if (targetIsLean()) return within(o, playerObj.get());
    return target && within(o, target.get());
}

// Compares headings on the ground plane only, so a target higher or lower doesn't widen the angle.
// Straight above or below there is no heading, and 0 counts as aimed. The clamp keeps rounding,
// such as a cosine of 1.0000001, from turning acos into NaN.
float AI::aimAngle() const {
    Vec3 toTarget = flat(lastVisibleTargetPosition - eyePosition());
    Vec3 forward = flat(transform().forward());
    if (glm::length(toTarget) < 1e-4f || glm::length(forward) < 1e-4f) return 0;
    float cosine = glm::dot(glm::normalize(toTarget), glm::normalize(forward));
    return math::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// Waits a single frame after the first InitializeAnim call and kPassTime in all other cases.
WaitAwaiter AI::pace() const {
    return animInit ? nextFrame() : wait(kPassTime);
}

void AI::InitializeAnim() {
    // True on the first call and false on later ones, so only the first move is followed by a pass
    // in the very next frame.
    animInit = !animInitialized;
    animInitialized = true;
}

// ---- Spawning and movement --------------------------------------------------------------

void AI::SpawnNPC() {
    // Without an agent on the navmesh no loop is started, so the NPC stays idle until something
    // calls this again.
    if (!agent || !agent->isOnNavMesh()) {
        log::warn(
            "NPC can't find Navmesh: Please bake Navmesh for this scene or reposition NPC "
            "closer to navmesh.");
        return;
    }
    // CanSeeTarget stays blind for kPerceptionDelay after this moment.
    spawnTime = now();
    stopRoutine("PlayFootSteps");
    startRoutine("PlayFootSteps", PlayFootSteps());
    // Only a separate model object gets its own yaw. On the NPC's own object the routine would
    // overwrite the heading that movement and RotateTowards set.
    if (objectWithAnims.get() != &object()) {
        stopRoutine("UpdateModelYaw");
        startRoutine("UpdateModelYaw", UpdateModelYaw());
    }
    if (huntPlayer && !playerTransform) {
        findPlayer();
        // With no player left to hunt (the mission is over) it stays where it is; standing
        // watch would only hand it back here.
        if (!playerTransform) return;
    }
    if (huntPlayer) {
        factionNum = 2;
        target = playerTransform;
        targetEyeHeight = playerAimHeight();
        lastVisibleTargetPosition =
            target->transform().position() + target->transform().up() * targetEyeHeight;
        // attackRange itself is overwritten too, because guardPass works out attackRangeAmt from
        // it again on each pass.
        attackRange = attackRangeAmt = kHuntRange;
        startRoutine("AttackTarget", AttackTarget());
        speedAmt = runSpeed;
        TravelToPoint(playerTransform->transform().position());
        return;
    }
    WaypointGroup* group = waypointGroup.get();
    // Waypoints count from 1 here, so 1 means index 0. Zero, or a number past the end of the
    // group, leads to StandWatch below.
    int first = firstWaypoint - 1;
    if (!standWatch && group && first >= 0 && first < int(group->wayPoints.size()) &&
        group->wayPoints[first]) {
        curWayPoint = group->wayPoints[first];
        speedAmt = runSpeed;
        startPosition = curWayPoint->transform().position();
        TravelToPoint(startPosition);
        startRoutine("Patrol", Patrol());
        return;
    }
    TravelToPoint(startPosition);
    startRoutine("StandWatch", StandWatch());
}

void AI::TravelToPoint(const Vec3& position) {
    if (!attackFinished || !agent) return;
    // The destination comes before SetSpeed, which shows a walk or run only if the agent has a
    // path or is waiting for one.
    agent->setDestination(position);
    agent->resume();
    agent->setSpeed(speedAmt);
    SetSpeed(speedAmt);
}

void AI::SearchTarget() {
    if (!attackFinished) return;
    if (targetIsPlayer() || targetAlive()) {
        // AttackTarget already sends a hunter to the player on each pass.
        if (huntPlayer) return;
        speedAmt = runSpeed;
        TravelToPoint(target->transform().position());
    } else {
        // With no living target left, the zeroed timeout makes the next pass of AttackTarget that
        // sees nothing give up.
        timeout = 0;
        damaged = false;
    }
}

void AI::SetSpeed(float speed) {
    Animator* animator = AnimatorComponent.get();
    // Any speed above walkSpeed counts as running; walkSpeed itself is a walk.
    bool running = walkSpeed < speed;
    // A path asked for this frame counts: the crowd works it out in its next update.
    bool hasPath = agent && (agent->hasPath() || agent->pathPending());
    bool attacking = attackPlaying();
    auto show = [animator](const char* state) {
        if (animator && !animator->isInState(state)) animator->crossFade(state, 0.2f);
    };
    if (useMecanim) {
        if (running && hasPath && !attacking) {
            show("Run");
            stepInterval = runStepTime;
        } else if (speed > 0 && hasPath) {
            show("Walk");
            stepInterval = walkStepTime;
        } else {
            // Shoot sets attackTime two seconds ahead, so the attack pose is held for that long
            // before "Idle" returns.
            show(attackFinished && attackTime < now() ? "Idle" : "Attack");
            // A negative interval means standing: PlayFootSteps falls silent and UpdateModelYaw
            // turns the model to idleYaw.
            stepInterval = -1;
        }
        return;
    }
    if (running && hasPath) {
        if (!attacking) show("Run");
        stepInterval = runStepTime;
    } else if (speed > 0 && hasPath) {
        show("Walk");
        stepInterval = walkStepTime;
    } else {
        if (!attacking && animator) animator->setBool("Attacking", false);
        stepInterval = -1;
    }
}

Object* AI::PickNextWaypoint(Object* currentWaypoint, int curWaypointNumber) {
    (void)currentWaypoint;
    // Walks the route to its end and back: with three points the indices run 0, 1, 2, 1, 0, 1. A
    // number outside the list restarts at the first point. The turning points need at least two
    // waypoints, and Patrol keeps to that by stopping on arrival when there is only one.
    auto& points = waypointGroup->wayPoints;
    int count = static_cast<int>(points.size());
    int n = curWaypointNumber;
    if (n < 0 || n >= count) return points.empty() ? nullptr : points[0].get();
    if (!countBackwards) {
        if (n < count - 1) return points[n + 1].get();
        countBackwards = true;
        return points[n - 1].get();
    }
    if (n > 0) return points[n - 1].get();
    countBackwards = false;
    return points[1].get();
}

void AI::standStill(const char* idleLog) {
    speedAmt = 0;
    if (agent) agent->stop();
    SetSpeed(0);
    if (!AnimatorComponent) return;
    if (useMecanim) {
        // While an attack is being held, its animation is left to play on.
        if (attackFinished && attackTime < now()) AnimatorComponent->play("Idle");
    } else {
        AnimatorComponent->play("Idle");
        log::debug(idleLog);
    }
}

void AI::followMovement() {
    if (!playerTransform) return;
    Vec3 playerPosition = playerTransform->transform().position();
    float distance = glm::distance(transform().position(), playerPosition);
    // Two distances keep the follower from flickering between gaits. With pickNextDestDist at 2 it
    // stands up to 2 metres away and runs beyond 4. In between it walks, but only once two seconds
    // have passed since it last ran; until then speedAmt stays as it was.
    if (distance <= pickNextDestDist) {
        standStill("idle   4");
        return;
    }
    if (distance > 2 * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = now();
    } else if (lastRunTime + 2 < now()) {
        speedAmt = walkSpeed;
    }
    InitializeAnim();
    TravelToPoint(playerPosition);
}

// ---- Routines ---------------------------------------------------------------------------

void AI::guardPass() {
    // A recent hit widens the range sixfold, from 20 to 120 for example, so the NPC can answer an
    // attacker it would otherwise ignore.
    attackRangeAmt = hurtRecently() ? attackRange * 6 : attackRange;
    if (collisionState || !playerObj || !playerObj->activeInHierarchy()) return;
    CapsuleCollider* capsule = playerCapsule();
    auto* world = engine().service<PhysicsWorld>();
    if (!capsule) return;
    // Needed once per enabling. Until the player is active and has a capsule the method returns
    // before this, and the next pass tries again.
    for (auto& c : colliders)
        if (c) world->ignoreCollision(*c, *capsule);
    collisionState = true;
}

bool AI::perceiveOrSearch() {
    CanSeeTarget();
    if ((target && targetVisible) || heardPlayer || heardTarget) return true;
    // Whatever the registry finds is acted on in the next pass at the earliest, since this one
    // still returns false and a target has to be seen or heard first.
    if (NPCRegistryComponent)
        NPCRegistryComponent->FindClosestTarget(&object(), this, transform().position(),
                                                attackRangeAmt, factionNum);
    return false;
}

// Following comes first, then the way back to startPosition, then standing. A run order
// (orderedMove) outranks following. The result is true only when the NPC has come to rest at its
// post.
bool AI::standingGuard() {
    if (followPlayer && !orderedMove) {
        followMovement();
        return false;
    }
    if (glm::distance(transform().position(), startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        InitializeAnim();
        TravelToPoint(startPosition);
        return false;
    }
    standStill("idle   2");
    return true;
}

Routine AI::StandWatch() {
    for (;;) {
        // An NPC turned into a hunter starts over through SpawnNPC; this loop has to end then, or
        // two loops would steer it.
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        guardPass();
        // Awaited rather than started, so the guard gives no movement orders until the attack is
        // over.
        if (perceiveOrSearch()) co_await AttackTarget();
        if (attackTime < now()) standingGuard();
        co_await pace();
    }
}

Routine AI::Patrol() {
    for (;;) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        WaypointGroup* group = waypointGroup.get();
        // Without a route the NPC goes on as a standing guard.
        if (!curWayPoint || !group) {
            startRoutine("StandWatch", StandWatch());
            co_return;
        }
        int count = static_cast<int>(group->wayPoints.size());
        int n = group->indexOf(curWayPoint.get());
        Vec3 point = curWayPoint->transform().position();
        bool arrived = glm::distance(transform().position(), point) < pickNextDestDist;
        if (arrived && (count == 1 || (patrolOnce && n == count - 1))) {
            speedAmt = 0;
            // StandWatch returns to startPosition, so the last waypoint has to become the post, or
            // the guard would walk back to an older one.
            startPosition = point;
            startRoutine("StandWatch", StandWatch());
            co_return;
        }
        if (arrived && !(patrolOnce && n == count - 1)) {
            curWayPoint = PickNextWaypoint(curWayPoint.get(), n);
            // A spawned NPC runs to its first waypoint and walks from there on.
            if (spawned) walkOnPatrol = true;
        }
        guardPass();
        if (perceiveOrSearch()) co_await AttackTarget();
        if (attackTime < now()) {
            // A run order takes the NPC off its route for good: once it is near startPosition,
            // StandWatch takes over.
            if (orderedMove && !followPlayer) {
                if (glm::distance(transform().position(), startPosition) > pickNextDestDist) {
                    speedAmt = runSpeed;
                    TravelToPoint(startPosition);
                } else {
                    standStill("idle   3");
                    startRoutine("StandWatch", StandWatch());
                    co_return;
                }
            } else if (followPlayer) {
                followMovement();
            } else if (curWayPoint) {
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(curWayPoint->transform().position());
            }
        }
        co_await wait(kPassTime);
    }
}

// Leaves target to the callers. With TargetAIComponent cleared, CanSeeTarget no longer accepts an
// NPC left in target as visible.
void AI::endAttack() {
    timeout = 0;
    heardPlayer = heardTarget = damaged = false;
    TargetAIComponent = nullptr;
}

// Each pass checks that the target is still valid, moves, looks, and then either engages or
// searches. It returns when the target is gone, out of range or unseen for too long, and an
// awaiting guard loop then carries on. A hunter skips the range and search limits.
Routine AI::AttackTarget() {
    for (;;) {
        while (engine().time().timeSinceLevelLoad < kPerceptionDelay) co_await wait(1);
        bool characterTarget = static_cast<bool>(TargetAIComponent);
        if (!target || (characterTarget && !targetAlive() && !huntPlayer)) {
            endAttack();
            co_return;
        }
        taunt();
        float distance = glm::distance(transform().position(), target->transform().position());
        if (huntPlayer && playerTransform) {
            // The target is set again on each pass, which also undoes a switch to the player's
            // lean object.
            target = playerTransform;
            speedAmt = runSpeed;
            InitializeAnim();
            TravelToPoint(playerTransform->transform().position());
        } else {
            if ((heardPlayer && targetIsPlayer()) || heardTarget) {
                speedAmt = runSpeed;
                SearchTarget();
            }
            // This loop doesn't work out attackRangeAmt again, so a range widened by a hit in
            // guardPass still holds during the chase.
            if (distance > attackRangeAmt) {
                speedAmt = walkSpeed;
                target = nullptr;
                endAttack();
                co_return;
            }
        }
        lastVisibleTargetPosition =
            target->transform().position() + target->transform().up() * targetEyeHeight;
        // A hunter knows where the player is and runs at them seen or not: its eyes only
        // decide an attack, so it looks once the player is within its reach.
        if (huntPlayer && distance > shootRange)
            targetVisible = false;
        else
            CanSeeTarget();
        if (targetVisible) {
            engage(distance);
        } else if (!huntPlayer && attackFinished) {
            // A target last seen at time 10 is pursued until 16. During the search the NPC runs to
            // the target's current position, not to where it was last seen.
            if (timeout < now()) {
                giveUp();
                co_return;
            }
            speedAmt = runSpeed;
            SetSpeed(speedAmt);
            SearchTarget();
        }
        co_await pace();
    }
}

void AI::engage(float distance) {
    timeout = now() + kSearchTime;
    if (distance > shootRange) {
        if (!huntPlayer) SearchTarget();
    } else {
        // A turn lasts up to two seconds and follows the target by itself, so a second one is not
        // started on top of it.
        if (!turning)
            startRoutine("RotateTowards", RotateTowards(lastVisibleTargetPosition, 20, 2, true));
        speedAmt = 0;
        SetSpeed(0);
        if (agent) agent->setSpeed(0);
    }
    speedAmt = runSpeed;
    // Distance alone isn't enough: the NPC first has to turn until the target is within shootAngle
    // of its forward direction.
    if (distance < shootRange && aimAngle() < shootAngle) {
        if (attackFinished) {
            Shoot();
        } else {
            speedAmt = 0;
            SetSpeed(0);
            if (agent) agent->stop();
        }
    }
}

void AI::giveUp() {
    // Clearing alertTaunt lets the alert sound play again at the next encounter; endAttack alone
    // leaves it set.
    heardPlayer = heardTarget = alertTaunt = false;
    speedAmt = 0;
    SetSpeed(0);
    if (agent) agent->stop();
    target = nullptr;
    endAttack();
}

void AI::taunt() {
    // The alert comes first and plays once. Taunts wait until it has been played, or until there
    // is none to play, and then for tauntDelay and the chance draw.
    bool alertDone = alertTaunt || alertSnds.empty();
    if (lastTauntTime + tauntDelay < now() && engine().random().value() < tauntChance &&
        alertDone && !tauntSnds.empty()) {
        playRandomVoice(tauntSnds, tauntVol);
        lastTauntTime = now();
    }
    if (!alertTaunt && !alertSnds.empty()) {
        playRandomVoice(alertSnds, alertVol);
        lastTauntTime = now();
        alertTaunt = true;
    }
}

Routine AI::RotateTowards(Vec3 position, float rotationSpeed, float turnTimer, bool attacking) {
    float begun = now();
    SetSpeed(0);
    if (agent) agent->stop();
    // The turn doesn't stop once the NPC faces the goal; it keeps tracking until turnTimer runs
    // out or cancelRotate is set.
    while (now() - begun < turnTimer && !cancelRotate) {
        turning = true;
        // While the lean object is pursued the stored position is left alone here; AttackTarget
        // renews it on its own passes.
        if (attacking && target && !pursueTarget && (targetIsPlayer() || targetAlive()))
            lastVisibleTargetPosition =
                target->transform().position() + target->transform().up() * targetEyeHeight;
        else if (!attacking)
            lastVisibleTargetPosition = position;
        Vec3 toward = flat(lastVisibleTargetPosition - transform().position());
        if (glm::length(toward) < 1e-4f) break;  // standing on the aim point: no heading
        Quat goal = math::lookRotation(glm::normalize(toward));
        // Turns by a share of the angle that is left: speed 20 and a frame of 0.02 seconds cover
        // 0.4 of it. The cap at 1 stops a long frame from overshooting.
        Quat turned = glm::slerp(transform().rotation(), goal,
                                 std::min(1.0f, rotationSpeed * engine().time().deltaTime));
        // Only the yaw is kept, so the body stays upright.
        transform().setRotation(math::fromEuler({0, math::toEuler(turned).y, 0}));
        co_await nextFrame();
    }
    // Cleared here so that the cancel ends this turn and not the next one too.
    cancelRotate = false;
    turning = false;
}

Routine AI::UpdateModelYaw() {
    for (;;) {
        float goal = stepInterval > 0 ? movingYaw : idleYaw;
        // At 180 degrees a second a change of 45 degrees takes a quarter of a second.
        yawAmt = math::moveTowards(yawAmt, goal, kModelYawRate * engine().time().deltaTime);
        if (objectWithAnims) objectWithAnims->transform().setLocalEulerAngles({0, yawAmt, 0});
        co_await nextFrame();
    }
}

Routine AI::PlayFootSteps() {
    for (;;) {
        if (!footSteps.empty() && stepInterval > 0 && footstepsFx) {
            footstepsFx->pitch = 1;
            footstepsFx->volume = footStepVol;
            const ClipRef& step = footSteps[engine().random().range(0, int(footSteps.size()))];
            if (PlayerPref::IsSoundOn) footstepsFx->playOneShot(step);
        }
        // Standing still is checked every frame, so the first step sounds as soon as the NPC moves
        // off.
        if (stepInterval > 0)
            co_await wait(stepInterval);
        else
            co_await nextFrame();
    }
}

// ---- Perception -------------------------------------------------------------------------

void AI::CanSeeTarget() {
    if (now() < spawnTime + kPerceptionDelay) return;
    // Dropped before anything reads its transform: an NPC that died or a target that was switched
    // off.
    if ((TargetAIComponent && !targetAlive()) || (target && !target->activeInHierarchy())) {
        target = nullptr;
        TargetAIComponent = nullptr;
        targetVisible = heardTarget = false;
        return;
    }
    if (!friendlyToPlayer() && playerTransform && playerCapsule()) {
        Vec3 playerPoint = playerTransform->transform().position() + upVec * playerAimHeight();
        float distance = glm::distance(eyePosition(), playerPoint);
        // Hearing settles this pass without a ray. heardPlayer is then set, so the next call goes
        // on to the sight test.
        if (hearPlayer(distance)) return;
        if (huntPlayer) {
            target = playerTransform;
            targetEyeHeight = playerAimHeight();
        }
        if (distance < attackRangeAmt) followLean(distance);
    }
    if (!targetIsPlayer() && !(TargetAIComponent && targetAlive() && target)) {
        targetVisible = false;
        return;
    }
    Transform& t = target->transform();
    targetPos = t.position() + t.up() * targetEyeHeight;
    Vec3 toTarget = targetPos - eyePosition();
    targetDistance = glm::length(toTarget);
    targetDirection = targetDistance > 1e-5f ? toTarget / targetDistance : transform().forward();
    if (targetDistance > attackRangeAmt) {
        sightBlocked = true;
        targetVisible = false;
        return;
    }
    auto* world = engine().service<PhysicsWorld>();
    std::vector<RaycastHit> hits = world->raycastAll(eyePosition(), targetDirection, targetDistance,
                                                     searchMask, QueryTriggers::Ignore);
    sightBlocked = false;
    // Comes before the sight walk, so a player behind an unaware NPC stays unseen even with a
    // clear line.
    if (behindCheck()) return;
    playerIsBehind = false;
    sightBlocked = sightWalk(hits);
    if (!sightBlocked) {
        targetVisible = true;
        pursueTarget = targetIsLean();
        return;
    }
    // A hidden NPC gives itself away by attacking: its attackTime is still ahead for two seconds
    // after Shoot, and within listenRange that keeps the search going.
    if (TargetAIComponent && !huntPlayer && TargetAIComponent->attackTime > now() &&
        targetDistance < listenRange) {
        timeout = now() + kSearchTime;
        heardTarget = true;
    }
    targetVisible = false;
}

// Only a non-hunter without an NPC target listens. It returns true once, since heardPlayer then
// stays set until the attack ends.
bool AI::hearPlayer(float distance) {
    if (heardPlayer || huntPlayer || distance >= listenRange) return false;
    if (target && !targetIsPlayer()) return false;
    WeaponBehavior* weapon = PlayerWeaponsComponent
                                 ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                                 : nullptr;
    if (!weapon) return false;
    WeaponBehaviorComponent = weapon;
    // A shot fired at time 10 can be heard until just before 12.
    if (weapon->shootStartTime + kHeardShotFor <= now() || weapon->silentShots) return false;
    if (targetIsLean()) {
        targetEyeHeight = 0;
        pursueTarget = true;
    } else {
        target = playerTransform;
        targetEyeHeight = playerAimHeight();
    }
    timeout = now() + kSearchTime;
    heardPlayer = true;
    return true;
}

void AI::followLean(float distance) {
    if (!playerLeanObj || !FPSWalker) return;
    bool leaning = std::abs(FPSWalker->leanAmt) > kLeaning;
    // Only an NPC that was hurt or heard the player follows the lean. The lean object is aimed at
    // directly, hence the eye height of 0. At close range, or once the player stands straight, the
    // aim goes back to the body.
    if (distance > kLeanSeenBeyond && leaning && target == playerTransform.get() &&
        (hurtRecently() || heardPlayer)) {
        target = playerLeanObj;
        targetEyeHeight = 0;
    } else if ((distance < kLeanSeenBeyond || !leaning) && targetIsLean()) {
        target = playerTransform;
        targetEyeHeight = playerAimHeight();
    }
}

bool AI::behindCheck() {
    bool sprinting = FPSWalker && FPSWalker->sprintActive;
    // Any of these means that the NPC is already alert or that the player is noticeable, so its
    // back gives no cover.
    if (huntPlayer || timeout >= now() || hurtRecently() || target != playerTransform.get() ||
        heardPlayer || sprinting)
        return false;
    if (glm::dot(targetDirection, transform().forward()) >= kBehindDot) return false;
    sightBlocked = playerIsBehind = true;
    targetVisible = false;
    return true;
}

// The first hit that is neither the NPC nor its target blocks the view, so the result relies on
// the hits coming nearest first. The NPC's own colliders are skipped, and a ray that meets nothing
// else counts as clear.
bool AI::sightWalk(const std::vector<RaycastHit>& hits) {
    for (const RaycastHit& hit : hits) {
        if (!hit.object) continue;
        bool ours = isOwnPart(hit.object);
        bool theirs = isTargetPart(hit.object);
        if (!ours && !theirs) return true;
        // Matters when an NPC on the player's side still has the player as its target: the view
        // then counts as blocked, so no attack follows.
        if (friendlyToPlayer() && playerObj && within(hit.object, playerObj.get())) return true;
        if (theirs) {
            attackHit = hit;
            return false;
        }
    }
    return false;
}

// ---- Attacks ----------------------------------------------------------------------------

void AI::Shoot() {
    if (attackPlaying()) return;
    // The blow lands delayShootTime after the animation starts, and attackeffectf checks then
    // whether it still may.
    invoke("attackeffectf", delayShootTime, [this] { attackeffectf(); });
    speedAmt = 0;
    attackTime = now() + kAttackHold;
    attackFinished = true;
    SetSpeed(0);
    if (agent) agent->stop();
    // Starts from time 0, so a second attack replays the clip even if the animator is still in
    // that state.
    if (AnimatorComponent) AnimatorComponent->play("Attack", 0, 0);
    if (cancelAttackTaunt && vocalFx) vocalFx->stop();
}

void AI::attackeffectf() {
    if (object().name() == "Deadbody") return;
    // The NPC may have died between Shoot and this call, and a dead one must not strike.
    if (CharacterDamageComponent && CharacterDamageComponent->hitPoints <= 0) return;
    if (!AttackEffect.empty()) {
        Vec3 at = AttackEffectPosition ? AttackEffectPosition->transform().position()
                                       : transform().position();
        engine().instantiate(AttackEffect, at, transform().rotation());
    }
    if (NPCAttackComponent) NPCAttackComponent->Fire();
}

// ---- Orders -----------------------------------------------------------------------------

void AI::playVoice(const ClipRef& clip, float volume) {
    if (!clip || !vocalFx || !PlayerPref::IsSoundOn) return;
    vocalFx->pitch = engine().random().range(0.94f, 1.0f);
    vocalFx->spatialBlend = 1;
    // The one-shot scale is multiplied by the source's volume, so dividing by it gives the
    // requested loudness: 0.3 on a source at 0.6 becomes 0.5. The floor avoids dividing by zero.
    vocalFx->playOneShot(clip, volume / std::max(vocalFx->volume, 1e-3f));
}

void AI::playRandomVoice(const std::vector<ClipRef>& clips, float volume) {
    if (clips.empty()) return;
    playVoice(clips[engine().random().range(0, int(clips.size()))], volume);
}

void AI::CommandNPC() {
    if (factionNum != 1 || !followOnUse) return;
    if (commandedTime + kOrderPause > now()) return;
    // Ends a run order and clears a leftover cancel, which would otherwise stop the turn towards
    // the player at once.
    orderedMove = cancelRotate = false;
    commandedTime = now();
    if (attackFinished && !turning && playerTransform) {
        stopRoutine("RotateTowards");
        startRoutine("RotateTowards",
                     RotateTowards(playerTransform->transform().position(), 10, 2, false));
    }
    float jokeLength = jokeFx ? jokeFx->length() : 0;
    bool jokeOver = !jokeFx || jokePlaying + jokeLength < now();
    bool first = engine().random().value() <= 0.5f;
    if (!followPlayer) {
        if ((followFx1 || followFx2) && jokeOver)
            playVoice(first ? followFx2 : followFx1, vocalVol);
        followPlayer = true;
    } else {
        if ((stayFx1 || stayFx2) && jokeOver) playVoice(first ? stayFx2 : stayFx1, vocalVol);
        // The NPC stays where it was told to, because startPosition is the post that the guard
        // loops return to.
        startPosition = transform().position();
        followPlayer = false;
    }
    countJoke();
}

void AI::countJoke() {
    if (!jokeFx) return;
    if (talkedTime + kOrderPause > now()) {
        ++jokeCount;
    } else {
        jokeCount = 0;
    }
    talkedTime = now();
    if (jokeCount <= jokeActivate) return;
    bool second = jokeFx2 && engine().random().value() <= 0.5f;
    playVoice(second ? jokeFx2 : jokeFx, vocalVol);
    jokePlaying = now();
    jokeCount = 0;
}

void AI::GoToPosition(const Vec3& position, bool runToPos) {
    // Nothing moves here; the guard loops read these fields on their next pass. With runToPos set
    // the order outranks following and pulls a patrol off its route. Without it the position is
    // just the new post for StandWatch, and a patrol goes on with its route.
    startPosition = position;
    orderedMove = runToPos;
    cancelRotate = true;
}

void AI::answerMoveOrder() {
    bool first = engine().random().value() <= 0.5f;
    // Half the time the second reply is used; if there is none, the first one takes its place.
    playVoice(first && moveToFx2 ? moveToFx2 : moveToFx1, vocalVol);
}

void AI::ChangeFaction(int factionChange) {
    factionNum = factionChange;
    // The old target may now be on the same side. Without one, AttackTarget ends on its next pass
    // and the search runs with the new faction.
    target = nullptr;
}

}  // namespace velkrin
