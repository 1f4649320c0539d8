/*
 * Burns a grenade's fuse and deals its blast. Light() copies what the blast needs from the weapon
 * and schedules Explode(), which shows the effects, passes falling damage to the hit targets and
 * returns the grenade to the pool.
 */
#include "player/ThrownGrenade.h"

#include <set>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayAudioAtPos.h"
#include "player/VornObjectPool.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"
#include "player/WeaponHitTargets.h"

namespace velkrin {

void ThrownGrenade::Light(float fuse, const WeaponBehavior& weapon) {
    damage = static_cast<float>(weapon.damage);
    camera = weapon.cameraObj;
    effects = weapon.WeaponEffectsComponent;
    hitTargets = weapon.hitTargets;
    poolIndex = weapon.projectilePoolIndex;
    // A pooled grenade may still have a fuse pending from an earlier throw, which would burst this
    // one early.
    cancelInvoke("Explode");
    invoke("Explode", fuse, [this] { Explode(); });
}

void ThrownGrenade::Explode() {
    Vec3 at = transform().position();
    if (effects) effects->ExplosionEffect(at);
    PlayAudioAtPos::PlayClipAt(explosionSound, at, 1, 1, 1, 5, 500);
    auto* physics = engine().service<PhysicsWorld>();
    if (physics && hitTargets) {
        std::set<Object*> struck;  // one blast per object, however many colliders it has
        for (Collider* c : physics->overlapSphere(at, radius)) {
            Object* target = &c->object();
            if (target == &object() || !struck.insert(target).second) continue;
            Vec3 toTarget = c->bounds().center() - at;
            // Distance runs to the centre of the collider's bounds: 3.5 away with radius 7 halves
            // the damage. A centre outside the radius gives zero, though the collider's edge was
            // touched.
            float falloff = 1 - std::min(glm::length(toTarget) / radius, 1.0f);
            // A zero vector cannot be normalised, so a target centred on the blast is pushed
            // straight up.
            Vec3 dir = glm::length(toTarget) > 0 ? glm::normalize(toTarget) : math::kUp;
            Vec3 from = camera ? camera->transform().position() : at;
            hitTargets->dispatch({*target, damage * falloff, dir, from, &object()});
        }
    }
    if (VornObjectPool* pool = VornObjectPool::instance())
        pool->RecyclePooledObj(poolIndex, &object());
    else
        object().setActive(false);
}

}  // namespace velkrin
