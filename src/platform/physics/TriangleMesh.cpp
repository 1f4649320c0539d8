#include "platform/physics/TriangleMesh.h"

namespace velkrin {

void TriangleMesh::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void TriangleMesh::addBox(const Mat4& toWorld, const Vec3& h) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(Vec3(toWorld * Vec4(corner, 1)));
    }
    // Two triangles per face, wound so that cross(b - a, c - a) points out of the box: the
    // navmesh bake reads that normal to find walkable tops.
    static constexpr uint32_t kFaces[12][3] = {
        {0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},  // -z, +z
        {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},  // -y, +y
        {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5},  // -x, +x
    };
    for (auto& f : kFaces) indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
}

void TriangleMesh::append(const TriangleMesh& other, const Mat4& toWorld) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (const Vec3& v : other.vertices) vertices.push_back(Vec3(toWorld * Vec4(v, 1)));
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace velkrin
