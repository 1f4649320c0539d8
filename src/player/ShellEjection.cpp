/*
 * Runs the short life of a spent casing taken from the object pool. The weapon calls
 * InitializeShell(), which copies its settings, clears old motion, adds a spin and starts
 * release(). That routine asks dueForRelease() once a frame and then unparents the casing, while
 * update() waits for shellRemovalTime and hands it back to the pool. Both the ride and the removal
 * are measured from startTime in game time.
 */
#include "player/ShellEjection.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayAudioAtPos.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/VornObjectPool.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace velkrin {

void ShellEjection::awake() {
    RigidbodyComponent = object().getComponent<Rigidbody>();
}

void ShellEjection::InitializeShell(const WeaponBehavior& weapon) {
    FPSPlayerComponent = weapon.FPSPlayerComponent;
    FPSWalkerComponent = weapon.FPSWalkerComponent;
    PlayerWeaponsComponent = weapon.PlayerWeaponsComponent;
    dzAiming = weapon.MouseLookComponent && weapon.MouseLookComponent->dzAiming;
    parentState = soundState = true;
    shellRotateUp = weapon.shellRotateUp;
    shellRotateSide = weapon.shellRotateSide;
    shellDuration = weapon.shellDuration;
    poolIndex = weapon.shellRBPoolIndex;
    startTime = static_cast<float>(engine().time().time);
    shellRemovalTime = startTime + static_cast<float>(shellDuration);
    Random& rng = engine().random();
    // The coin flip works on the value just copied from the weapon, so a reused casing does not
    // carry over an old sign.
    if (rng.value() < 0.5f) shellRotateUp = -shellRotateUp;
    rotateAmt = 0.1f;
    if (Rigidbody* body = RigidbodyComponent.get()) {
        body->setMaxAngularVelocity(math::degrees(100));
        // A pooled body may still hold the motion of its last use. The weapon's push must come
        // after this call, or it would be wiped here.
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
        body->addRelativeTorque(math::kUp * rng.range(0.1f, 0.175f) * shellRotateSide +
                                    math::kRight * rng.range(0.4f, 0.6f) * shellRotateUp,
                                ForceMode::Impulse);
    }
    stopRoutine("release");  // a copy taken over from an older shot starts afresh
    startRoutine("release", release());
}

bool ShellEjection::dueForRelease(float elapsed) const {
    bool bulletTime = FPSPlayerComponent && FPSPlayerComponent->bulletTimeActive;
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    float ride = weapons ? weapons->shellParentTime : 0.5f;
    float btRide = weapons ? weapons->shellBtParentTime : 0.2f;
    float dzRide = weapons ? weapons->shellDzParentTime : 0.1f;
    // With the default times the ride ends after 0.5 s, or 0.2 s in bullet time. A parented player
    // keeps the casing that long; otherwise dzAiming past 0.1 s, a weapon switch, a sprint or a
    // crawl ends the ride sooner.
    if (bulletTime ? elapsed > btRide : elapsed > ride) return true;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (walker && walker->playerParented) return false;
    if (dzAiming && elapsed > dzRide) return true;
    if (weapons && weapons->switching) return true;
    return walker && ((walker->sprintActive && !walker->cancelSprint) || walker->crawling);
}

Routine ShellEjection::release() {
    while (!dueForRelease(static_cast<float>(engine().time().time) - startTime))
        co_await nextFrame();
    object().setParent(nullptr);
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // Once unparented the casing stops following the player, so it takes over the walker's
    // velocity when the player is carried or moves in a state that cannot run.
    bool carried = walker && (walker->playerParented ||
                              (walker->moving && !walker->sprintActive && !walker->canRun));
    if (carried && RigidbodyComponent)
        RigidbodyComponent->addForce(walker->velocity, ForceMode::VelocityChange);
    parentState = false;
}

void ShellEjection::onCollisionEnter(const Collision&) {
    if (!soundState || shellSounds.empty()) return;
    // Cleared before the sound preference is read, so a landing with sound off uses up the one
    // sound as well.
    soundState = false;
    const ClipRef& clip =
        shellSounds[engine().random().range(0, static_cast<int>(shellSounds.size()))];
    if (PlayerPref::IsSoundOn)
        PlayAudioAtPos::PlayClipAt(clip, transform().position(), 0.75f, 1, 1, 1, 500);
}

void ShellEjection::update() {
    if (static_cast<float>(engine().time().time) <= shellRemovalTime) return;
    VornObjectPool* pool = VornObjectPool::instance();
    if (pool)
        pool->RecyclePooledObj(poolIndex, &object());
    else
        object().setActive(false);
}

}  // namespace velkrin
