/*
 * Stores a joint's description and tells the physics world when it changes, appears or goes away.
 * The configure methods may run before the joint is awake, since `onEnable` reports it then.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin {

PhysicsWorld* Joint::world() const {
    return engine().findService<PhysicsWorld>();
}

// Only the limits of the chosen kind are written; those of the other kind keep their earlier
// values.
void Joint::configureConeTwist(Rigidbody& connected, const Vec3& anchor, const Vec3& axis,
                               float swing1, float swing2, float twist) {
    kind_ = Kind::ConeTwist;
    connected_ = &connected;
    anchor_ = anchor;
    axis_ = axis;
    limits_.swing1 = swing1;
    limits_.swing2 = swing2;
    limits_.twist = twist;
    changed();
}

void Joint::configureHinge(Rigidbody& connected, const Vec3& anchor, const Vec3& axis, float lower,
                           float upper) {
    kind_ = Kind::Hinge;
    connected_ = &connected;
    anchor_ = anchor;
    axis_ = axis;
    limits_.lower = lower;
    limits_.upper = upper;
    changed();
}

void Joint::changed() {
    if (!awoken() || !isActiveAndEnabled()) return;
    if (PhysicsWorld* w = world()) w->jointChanged(*this);
}

void Joint::onEnable() {
    if (PhysicsWorld* w = world()) w->jointChanged(*this);
}

void Joint::onDisable() {
    if (PhysicsWorld* w = world()) w->jointRemoved(*this);
}

// May follow `onDisable` for the same joint; the second removal finds it already off the world's
// list.
void Joint::onDestroy() {
    if (PhysicsWorld* w = world()) w->jointRemoved(*this);
}

}  // namespace velkrin
