/*
 * Turns a collider's dimensions and the object's world scale into a Bullet shape owned by the
 * collider's native part. buildShape frees the previous shape and its data, then picks a helper by
 * kind. Boxes, spheres and capsules take the scale into their dimensions without its sign, while a
 * mesh keeps its vertices and hands the signed scale to Bullet. A mesh shape reads the triangle
 * arrays in place, so the native part holds on to them too.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/TriangleMesh.h"
#include "platform/physics/detail/BulletMath.h"

namespace velkrin::physics_detail {
namespace {

constexpr float kDefaultMargin = 0.04f;

// Bullet takes half extents: a size of 2 becomes 1.
std::unique_ptr<btCollisionShape> box(const Vec3& size) {
    Vec3 half = glm::abs(size) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps the margin inside the box; small boxes need a smaller one.
    float smallest = std::min({half.x, half.y, half.z});
    // With a smallest half extent of 0.02 the margin is 0.01 instead of 0.04, which would be
    // thicker than the box.
    shape->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
    return shape;
}

// The radius follows the larger scale across the axis, and the height includes both caps. Radius
// 0.5 and height 2 at scale 1 leave a cylinder of 1; doubling the scale across makes the radius 1
// and the cylinder 0, a sphere.
std::unique_ptr<btCollisionShape> capsule(float radius, float height, int axis, const Vec3& scale) {
    Vec3 s = glm::abs(scale);
    float across = axis == 0   ? std::max(s.y, s.z)
                   : axis == 1 ? std::max(s.x, s.z)
                               : std::max(s.x, s.y);
    float r = radius * across;
    float cylinder = std::max(0.0f, height * s[axis] - 2 * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

bool mesh(const ColliderShape& shape, const Vec3& scale, ColliderNative& native) {
    const TriangleMesh* m = shape.mesh.get();
    if (!m || m->triangleCount() == 0) return false;
    // Nothing is copied for Bullet, so this reference must last as long as the shape.
    native.mesh = shape.mesh;
    native.meshData = std::make_unique<btTriangleIndexVertexArray>(
        m->triangleCount(), reinterpret_cast<int*>(const_cast<uint32_t*>(m->indices.data())),
        static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(m->vertices.size()),
        const_cast<btScalar*>(&m->vertices[0].x), static_cast<int>(sizeof(Vec3)));
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(native.meshData.get(), true);
    bvh->setLocalScaling(toBt(scale));
    native.shape = std::move(bvh);
    return true;
}

}  // namespace

bool buildShape(const ColliderShape& shape, const Vec3& scale, ColliderNative& native) {
    // Freed from the outside in: the shape points at the mesh data, and that at the triangle mesh.
    // The caller must have taken the shape out of Bullet before.
    native.shape.reset();
    native.meshData.reset();
    native.mesh.reset();
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            native.shape = box(shape.size * scale);
            return true;
        case ColliderShape::Kind::Sphere: {
            Vec3 s = glm::abs(scale);
            // Bullet spheres cannot be stretched, so the largest axis counts: radius 0.5 at scale
            // (1, 3, 2) gives 1.5.
            native.shape =
                std::make_unique<btSphereShape>(shape.radius * std::max({s.x, s.y, s.z}));
            return true;
        }
        case ColliderShape::Kind::Capsule:
            native.shape = capsule(shape.radius, shape.height, shape.axis, scale);
            return true;
        case ColliderShape::Kind::Mesh:
            return mesh(shape, scale, native);
    }
    return false;
}

}  // namespace velkrin::physics_detail
