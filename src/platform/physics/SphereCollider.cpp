/*
 * Stores a radius, reports each change through shapeChanged() and describes itself as a sphere on
 * request.
 */
#include "platform/physics/SphereCollider.h"

namespace velkrin {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

}  // namespace velkrin
