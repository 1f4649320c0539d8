/*
 * Connects a collider's settings to the physics world. Setters store a value and report it through
 * `shapeChanged`, while enabling and disabling add and remove the collider. Without a physics
 * service these calls do nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin {

PhysicsWorld* Collider::world() const {
    return engine().findService<PhysicsWorld>();
}

// A disabled body counts as none.
Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = object().getComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Before the collider is awake and enabled the values are only stored; `onEnable` reports them
    // later.
    if (!awoken() || !isActiveAndEnabled()) return;
    if (PhysicsWorld* w = world()) w->colliderChanged(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* w = world()) w->colliderChanged(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* w = world()) w->colliderRemoved(*this);
}

}  // namespace velkrin
