#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin::physics_detail {

/// Builds the Bullet shape of a collider at the object's world scale into `native`
/// (shape, and mesh data for triangle meshes). False when the shape is empty.
bool buildShape(const ColliderShape& shape, const Vec3& scale, ColliderNative& native);

}  // namespace velkrin::physics_detail
