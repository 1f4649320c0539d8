/*
 * Decides whether a blast reaches a collider and passes its push and damage on to what was hit.
 * inPlainView tests the line of sight, push moves rigid bodies, and damage picks damageBodyPart or
 * damageProp by the object's layer. The functions keep no state of their own; the set of bodies
 * already pushed belongs to the caller.
 */
#include "scenery/BlastTargets.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scenery/AppleFall.h"
#include "scenery/BreakableObject.h"
#include "scenery/ExplosiveObject.h"
#include "scenery/MineExplosion.h"

namespace velkrin::blast {

namespace {
constexpr float kUpwardsModifier = 3;
}  // namespace

bool inPlainView(const Object& self, const Vec3& at, const Collider& target, LayerMask mask,
                 float range) {
    auto* physics = self.engine().service<PhysicsWorld>();
    Vec3 toTarget = target.bounds().center() - at;
    float length = glm::length(toTarget);
    // Too close to give a direction; dividing by this length would spoil the ray.
    if (length < 1e-4f) return true;
    // Without the target's own layer the ray could pass through it and report it hidden.
    mask |= layers::bit(target.object().layer());
    // The first hit that is not self decides, so this relies on the hits coming nearest first.
    for (const RaycastHit& hit :
         physics->raycastAll(at, toTarget / length, range, mask, QueryTriggers::Ignore)) {
        if (hit.object == &self) continue;
        return hit.collider == &target;
    }
    return false;
}

void push(Collider& target, float blastForce, const Vec3& at, float radius,
          std::set<Rigidbody*>& pushed) {
    Rigidbody* body = target.attachedRigidbody();
    // Several colliders can share one body, and insert succeeds only for the first. Multiplying by
    // the mass cancels it out of the impulse, so heavy and light bodies gain the same speed under
    // equal conditions.
    if (body && pushed.insert(body).second)
        body->addExplosionForce(blastForce * body->mass(), at, radius, kUpwardsModifier,
                                ForceMode::Impulse);
}

bool damageProp(Object& target, float amount) {
    // Only the first match is damaged: an object that is both breakable and explosive just takes
    // damage as a breakable.
    if (auto* crate = target.getComponent<BreakableObject>()) {
        crate->ApplyDamage(amount);
    } else if (auto* hanging = target.getComponent<AppleFall>()) {
        hanging->ApplyDamage(amount);
    } else if (auto* barrel = target.getComponent<ExplosiveObject>()) {
        barrel->ApplyDamage(amount);
    } else if (auto* mine = target.getComponent<MineExplosion>()) {
        mine->ApplyDamage(amount);
    } else {
        return false;
    }
    return true;
}

void damageBodyPart(Object& part, float amount, const Vec3& at, Object* source, bool ragdoll) {
    // Unlike the props, these checks are independent, so a part carrying several of the components
    // passes the damage to each.
    if (auto* zombie = part.getComponent<AI_For_Zombie>()) zombie->ApplyDemange(amount);
    if (auto* character = part.getComponent<CharacterDamage>()) {
        if (ragdoll) character->SetRagdollAnimation();
        character->ApplyDamage(amount, Vec3(0), at, source, false, true, nullptr, 0);
    }
    if (auto* zone = part.getComponent<LocationDamage>())
        zone->ApplyDamage(amount, Vec3(0), at, source, false, true);
}

void damage(Object& hit, float amount, const Vec3& at, Object* source, bool ragdoll) {
    if (hit.layer() == layers::kBodyPart)
        damageBodyPart(hit, amount, at, source, ragdoll);
    else if (hit.layer() == layers::kWorld)
        damageProp(hit, amount);
}

}  // namespace velkrin::blast
