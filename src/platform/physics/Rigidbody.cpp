/*
 * Holds a body's settings and tells the physics world when they change. The setters store the
 * value first and then report through propertiesChanged(), which stays quiet until the component
 * is awake and enabled. Values set earlier are not lost, since onEnable() reports the body with
 * whatever it holds by then, and onDisable() takes it out again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace velkrin {

PhysicsWorld* Rigidbody::world() const {
    return engine().findService<PhysicsWorld>();
}

void Rigidbody::propertiesChanged() {
    if (!awoken() || !isActiveAndEnabled()) return;
    if (PhysicsWorld* w = world()) w->bodyChanged(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    propertiesChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    propertiesChanged();
}

void Rigidbody::setQueryOnlyWhileKinematic(bool queryOnly) {
    if (queryOnlyWhileKinematic_ == queryOnly) return;
    queryOnlyWhileKinematic_ = queryOnly;
    propertiesChanged();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    propertiesChanged();
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    propertiesChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    propertiesChanged();
}

void Rigidbody::setConstraints(uint32_t constraints) {
    constraints_ = constraints;
    propertiesChanged();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // Only the rotation bits change: with kFreezePositionY (2) set, freezing gives 2 | 56 = 58 and
    // unfreezing returns to 2.
    setConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
    // Turns the local force into world axes; the object's scale plays no part.
    addForce(transform().rotation() * force, mode);
}

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
    addTorque(transform().rotation() * torque, mode);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* w = world()) w->bodyChanged(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* w = world()) w->bodyRemoved(*this);
}

}  // namespace velkrin
