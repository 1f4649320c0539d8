/*
 * Holds the box's full size and reports each change, so the world can read `shape()` again.
 */
#include "platform/physics/BoxCollider.h"

namespace velkrin {

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size_;
    return s;
}

}  // namespace velkrin
