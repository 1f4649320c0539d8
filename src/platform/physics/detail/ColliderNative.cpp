// The Bullet side of a collider: its native shape and bounds.
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin {

Collider::Collider() : native_(std::make_unique<physics_detail::ColliderNative>()) {}

// Defined here because the unique_ptr can only delete ColliderNative where that type is complete.
Collider::~Collider() = default;

Aabb Collider::bounds() const {
    using physics_detail::toVec;
    const physics_detail::ColliderNative& n = *native_;
    btVector3 lo, hi;
    if (n.inWorld) {
        n.shape->getAabb(n.object->getWorldTransform(), lo, hi);
    } else if (Rigidbody* rb = n.inBody ? object().getComponent<Rigidbody>() : nullptr) {
        // The collider's offset, scaled but not turned, is placed in the body's frame, so the
        // bounds follow the simulated pose.
        btTransform child(btQuaternion::getIdentity(),
                          physics_detail::toBt(center_ * transform().lossyScale()));
        n.shape->getAabb(rb->native().body->getWorldTransform() * child, lo, hi);
    } else {
        // Without a native object or body there is no shape to measure, so the box has zero size.
        Vec3 p = transform().position();
        return {p, p};
    }
    return {toVec(lo), toVec(hi)};
}

void Collider::onDestroy() {
    // Marked first, so the flag is already set while colliderRemoved() runs.
    native_->gone = true;
    if (PhysicsWorld* w = world()) w->colliderRemoved(*this);
}

}  // namespace velkrin
