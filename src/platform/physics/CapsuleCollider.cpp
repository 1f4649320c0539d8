/*
 * Keeps the capsule's measures and describes them to the physics world. Each setter reports its
 * own change, so setting all three on an enabled collider reports three times.
 */
#include "platform/physics/CapsuleCollider.h"

namespace velkrin {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setAxis(int axis) {
    axis_ = axis;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.axis = axis_;
    return s;
}

}  // namespace velkrin
