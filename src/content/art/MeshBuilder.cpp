/*
 * Collects faces into one mesh, with quads and polygons cut into triangles that each get three
 * vertices of their own. Since no vertex is shared, neighbouring faces keep separate normals and
 * look flat. Finishing closes the mesh and returns the same shared object the builder holds.
 */
#include "content/art/MeshBuilder.h"

namespace velkrin::art {

void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& ua,
                           const Vec2& ub, const Vec2& uc) {
    // In the left-handed world a face clockwise from the front has (b - a) x (c - a)
    // pointing out of its front.
    Vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // A triangle without area has no direction; the upward normal avoids a division by zero.
    n = len > 0 ? n / len : Vec3(0, 1, 0);
    auto base = uint32_t(mesh_->vertices.size());
    mesh_->vertices.push_back({a, n, ua});
    mesh_->vertices.push_back({b, n, ub});
    mesh_->vertices.push_back({c, n, uc});
    mesh_->indices.insert(mesh_->indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& s) {
    Vec2 ua{0, 0}, ub{0, s.y}, uc{s.x, s.y}, ud{s.x, 0};
    triangle(a, b, c, ua, ub, uc);
    triangle(a, c, d, ua, uc, ud);
}

void MeshBuilder::polygon(std::initializer_list<Vec3> points, const Vec3& outward) {
    const Vec3* p = points.begin();
    size_t n = points.size();
    if (n < 3) return;
    Vec3 normal{0};
    // Summing the whole fan gives a usable direction even when some of its triangles have no area.
    for (size_t i = 1; i + 1 < n; ++i) normal += glm::cross(p[i] - p[0], p[i + 1] - p[0]);
    bool flip = glm::dot(normal, outward) < 0;
    Vec3 a = glm::abs(normal);
    int drop = a.x > a.y && a.x > a.z ? 0 : (a.y > a.z ? 1 : 2);
    auto uv = [&](const Vec3& v) {
        return drop == 0 ? Vec2(v.z, v.y) : drop == 1 ? Vec2(v.x, v.z) : Vec2(v.x, v.y);
    };
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vec3 &v0 = p[0], &v1 = flip ? p[i + 1] : p[i], &v2 = flip ? p[i] : p[i + 1];
        // Corners may coincide, as at the centre of a cylinder's cap, where one half of the quad
        // vanishes.
        if (glm::length(glm::cross(v1 - v0, v2 - v0)) < 1e-9f) continue;
        triangle(v0, v1, v2, uv(v0), uv(v1), uv(v2));
    }
}

std::shared_ptr<Mesh> MeshBuilder::finish() {
    mesh_->finish();
    return mesh_;
}

}  // namespace velkrin::art
