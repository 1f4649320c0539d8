#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace velkrin {

/// Indexed triangles in an object's local space: static level geometry for mesh colliders
/// and for the navmesh bake.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    /// Adds a box of the given half extents, transformed by `toWorld` (12 triangles).
    void addBox(const Mat4& toWorld, const Vec3& halfExtents);
    /// Appends another mesh transformed by `toWorld`.
    void append(const TriangleMesh& other, const Mat4& toWorld);
};

}  // namespace velkrin
