#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin {

Collider::Collider() : native_(std::make_unique<physics_detail::ColliderNative>()) {}

Collider::~Collider() = default;

PhysicsWorld* Collider::world() const {
    return engine().findService<PhysicsWorld>();
}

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

Aabb Collider::bounds() const {
    using physics_detail::toVec;
    const physics_detail::ColliderNative& n = *native_;
    btVector3 lo, hi;
    if (n.inWorld) {
        n.shape->getAabb(n.object->getWorldTransform(), lo, hi);
    } else if (Rigidbody* rb = n.inBody ? object().getComponent<Rigidbody>() : nullptr) {
        btTransform child(btQuaternion::getIdentity(),
                          physics_detail::toBt(center_ * transform().lossyScale()));
        n.shape->getAabb(rb->native().body->getWorldTransform() * child, lo, hi);
    } else {
        Vec3 p = transform().position();
        return {p, p};
    }
    return {toVec(lo), toVec(hi)};
}

void Collider::shapeChanged() {
    if (!awoken() || !isActiveAndEnabled()) return;
    if (PhysicsWorld* w = world()) w->colliderChanged(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* w = world()) w->colliderChanged(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* w = world()) w->colliderRemoved(*this);
}

void Collider::onDestroy() {
    native_->gone = true;
    if (PhysicsWorld* w = world()) w->colliderRemoved(*this);
}

}  // namespace velkrin
