/*
 * Turns lost hit points into one delayed explosion. `ApplyDamage` latches `detonated` and starts
 * `Detonate`, which waits, shows the effect, hides the mesh, plays the sound and applies the
 * blast, then hands over to `DetectDestroyed`. That waits for the sound, then either destroys the
 * object or resets it for its pool, depending on `objectPoolIndex`.
 */
#include "scenery/ExplosiveObject.h"

#include <algorithm>
#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/FPSPlayer.h"
#include "player/Pickup.h"
#include "player/VornObjectPool.h"
#include "player/WeaponEffects.h"
#include "scenery/BlastTargets.h"
#include "state/GameLayers.h"
#include "state/PlayerPref.h"

namespace velkrin {

void ExplosiveObject::start() {
    if (!WeaponEffectsComponent)
        WeaponEffectsComponent = engine().findObjectOfType<WeaponEffects>();
    // Kept so that a pooled object can be given its full hit points again after a blast.
    initialHitPoints = hitPoints;
    if (!aSource) aSource = object().getComponent<AudioSource>();
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0 || detonated) return;
    detonated = true;
    startRoutine("Detonate", Detonate());
}

Routine ExplosiveObject::Detonate() {
    co_await wait(damageDelay);
    // Read after the wait, so an object that is still moving bursts where it is by then.
    Vec3 at = transform().position();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(at);
    showMesh(false);
    if (aSource && PlayerPref::IsSoundOn) {
        float scale = engine().time().timeScale;
        aSource->pitch = engine().random().range(0.75f * scale, scale);
        aSource->play();
    }
    // Set even when no sound was played, since `DetectDestroyed` waits for this flag before it
    // cleans up.
    audioPlayed = true;
    blast(at);
    // A pooled object keeps its colliders on, because `ResetExplosiveObject` does not enable them
    // again.
    if (objectPoolIndex == 0)
        for (Collider* c : object().getComponents<Collider>()) c->setEnabled(false);
    co_await DetectDestroyed();
}

void ExplosiveObject::blast(const Vec3& at) {
    auto* physics = engine().service<PhysicsWorld>();
    // A body of several colliders is pushed once.
    std::set<Rigidbody*> pushed;
    for (Collider* target : physics->overlapSphere(at, radius, blastMask, QueryTriggers::Ignore)) {
        if (&target->object() == &object() ||
            !blast::inPlainView(object(), at, *target, obstructionMask, 2 * radius))
            continue;
        float distance = glm::length(target->bounds().center() - at);
        // Falls off linearly to the centre of the target's bounds: with damage 200 and radius 7, a
        // target 3.5 away takes 100. The centre of a large collider can lie beyond the radius
        // though its edge overlaps, hence the clamp to zero.
        explosionDamageAmt = explosionDamage * std::clamp(1 - distance / radius, 0.0f, 1.0f);
        // Skips the push as well as the damage.
        if (explosionDamageAmt < 1) continue;
        affect(*target, explosionDamageAmt, at);
        blast::push(*target, blastForce, at, radius, pushed);
    }
}

void ExplosiveObject::affect(Collider& target, float amount, const Vec3& at) {
    Object& hit = target.object();
    if (hit.getComponentInParent<FPSPlayer>()) {
        PlayerPref::IsPickArmor = false;  // the blast strips the armor, not the hit points
        return;
    }
    blast::damage(hit, amount, at, &object(), true);
}

Routine ExplosiveObject::DetectDestroyed() {
    while (!audioPlayed || soundPlaying()) co_await wait(0.2);
    if (objectPoolIndex == 0) {
        Pickup::FreePooledObjects(object());
        engine().destroy(&object());
        co_return;
    }
    // Must come before the object is recycled, so that its next user gets it visible, undetonated
    // and at full hit points.
    ResetExplosiveObject();
    if (VornObjectPool* pool = VornObjectPool::instance())
        pool->RecyclePooledObj(objectPoolIndex, &object());
    else
        object().setActive(false);
}

void ExplosiveObject::ResetExplosiveObject() {
    detonated = audioPlayed = false;
    hitPoints = initialHitPoints;
    showMesh(true);
}

void ExplosiveObject::showMesh(bool visible) {
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true))
        r->setEnabled(visible);
}

bool ExplosiveObject::soundPlaying() const {
    return aSource && aSource->isPlaying();
}

}  // namespace velkrin
