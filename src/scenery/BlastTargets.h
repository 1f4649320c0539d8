#pragma once
#include <set>

#include "platform/math/Math.h"
#include "platform/physics/Layers.h"

namespace velkrin {

class Collider;
class Object;
class Rigidbody;

/// What a blast does to the things it reaches that are neither the player nor a rigid body's
/// push: shared by the barrels and the mines so both reach the same kinds.
namespace blast {

/// Whether the first thing a ray from `at` toward the target meets (within `range`, on
/// `mask` and the target's own layer, passing through `self`) is the target itself.
bool inPlainView(const Object& self, const Vec3& at, const Collider& target, LayerMask mask,
                 float range);

/// Pushes the target's rigid body away from `at`, once per body (`pushed` remembers them).
void push(Collider& target, float blastForce, const Vec3& at, float radius,
          std::set<Rigidbody*>& pushed);

/// A prop of the world layer takes the blast: the first of a breakable, a falling prop, an
/// explosive or a mine found on it (so one blast sets off the next). False when it is none.
bool damageProp(Object& target, float amount);

/// A body part of a character (a zombie's or a full enemy's) takes the blast from `at`;
/// `ragdoll` throws a full enemy into its ragdoll first.
void damageBodyPart(Object& part, float amount, const Vec3& at, Object* source, bool ragdoll);

/// Whatever the blast reached takes it by its layer: a body part as above, a prop of the
/// world as `damageProp`; anything else is left alone.
void damage(Object& hit, float amount, const Vec3& at, Object* source, bool ragdoll);

}  // namespace blast
}  // namespace velkrin
