/*
 * Makes the basic shapes from two methods. Spheres, capsules, cylinders and cones are profiles
 * turned about the Y axis, while boxes are put together from faces, edge strips and corner
 * triangles. Both pass their faces to the mesh builder with a rough outward direction, so the
 * order of corners need only follow the outline. The plane alone gives its corners in facing
 * order.
 */
#include "content/art/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/MeshBuilder.h"

namespace velkrin::art::primitives {
namespace {

constexpr float kTau = 6.2831853f;

/// A solid of revolution about Y from a profile of (radius, height) points, bottom to top.
std::shared_ptr<Mesh> revolve(const char* name, const std::vector<Vec2>& profile, int segments) {
    MeshBuilder b(name);
    auto at = [&](const Vec2& p, int j) {
        float a = kTau * float(j) / float(segments);
        return Vec3(p.x * std::cos(a), p.y, p.x * std::sin(a));
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 &lo = profile[i], &hi = profile[i + 1];
        for (int j = 0; j < segments; ++j) {
            Vec3 p0 = at(lo, j), p1 = at(lo, j + 1), p2 = at(hi, j + 1), p3 = at(hi, j);
            // Only the side on which `outward` lies matters, so the middle of the face is good
            // enough as a direction from the axis.
            Vec3 mid = (p0 + p1 + p2 + p3) * 0.25f;
            // On a level ring the radius tells top from bottom: a profile running bottom to top
            // widens on the lower cap, which faces down, and narrows on the upper one, which faces
            // up.
            Vec3 outward = std::abs(hi.y - lo.y) < 1e-6f ? Vec3(0, lo.x > hi.x ? 1.0f : -1.0f, 0)
                                                         : Vec3(mid.x, (lo.x - hi.x) * 0.5f, mid.z);
            b.polygon({p0, p1, p2, p3}, outward);
        }
    }
    return b.finish();
}

// Angles run from -kTau / 4 at the bottom through 0 at the widest point to kTau / 4 at the top.
// `steps` must be above zero and yields one more point than steps.
std::vector<Vec2> arc(float radius, float centerY, float from, float to, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * float(i) / float(steps);
        out.push_back({radius * std::cos(a), centerY + radius * std::sin(a)});
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> box(const Vec3& size) {
    return roundedBox(size, 0);
}

std::shared_ptr<Mesh> plane(float width, float depth, float tiles) {
    MeshBuilder b("plane");
    float hx = width * 0.5f, hz = depth * 0.5f;
    // This order is clockwise seen from above, which makes the normal point up.
    b.quad({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {tiles, tiles});
    return b.finish();
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    return revolve("sphere", arc(radius, 0, -kTau / 4, kTau / 4, rings), segments);
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments) {
    // A height below the diameter leaves no straight part, and the result is a sphere. Radius 0.3
    // and height 1.8 give 0.6.
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vec2> profile = arc(radius, -half, -kTau / 4, 0, 3);
    std::vector<Vec2> top = arc(radius, half, 0, kTau / 4, 3);
    // The wall needs no points of its own: it spans the last point of the lower arc and the first
    // of the upper.
    profile.insert(profile.end(), top.begin(), top.end());
    return revolve("capsule", profile, segments);
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    float h = height * 0.5f;
    // The points of radius 0 close both ends.
    return revolve("cylinder", {{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
}

std::shared_ptr<Mesh> cone(float radius, float height, int segments) {
    float h = height * 0.5f;
    return revolve("cone", {{0, -h}, {radius, -h}, {0, h}}, segments);
}

std::shared_ptr<Mesh> roundedBox(const Vec3& size, float bevel) {
    MeshBuilder b(bevel > 0 ? "rounded box" : "box");
    Vec3 h = size * 0.5f;
    // The bevel cannot pass the middle of the thinnest side: a box 0.1 thick asked for 0.1 gets
    // 0.05.
    float bv = std::min({bevel, h.x, h.y, h.z});
    // The corner of face `axis` towards the signs: full along the axis, inset on the others.
    auto corner = [&](int axis, const Vec3& s) {
        // For a unit box with bevel 0.1, the X face's corner towards (+, +, +) is (0.5, 0.4, 0.4).
        Vec3 v = s * (h - Vec3(bv));
        v[axis] = s[axis] * h[axis];
        return v;
    };
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, w = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            Vec3 n{0};
            n[axis] = s;
            auto at = [&](float su, float sw) {
                Vec3 signs = n;
                signs[u] = su;
                signs[w] = sw;
                return corner(axis, signs);
            };
            b.polygon({at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)}, n);
        }
    }
    // Without a bevel the six faces already meet at the edges.
    if (bv <= 0) return b.finish();
    // Each pair of axes gives four edges, twelve in all. A strip runs along `c` and joins the
    // inset border of face `a` to that of face `other`.
    for (int a = 0; a < 3; ++a) {
        int c = (a + 1) % 3, other = (a + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float so : {-1.0f, 1.0f}) {
                Vec3 lo{0}, hi{0};
                lo[a] = hi[a] = sa;
                lo[other] = hi[other] = so;
                lo[c] = -1;
                hi[c] = 1;
                Vec3 outward = lo;
                outward[c] = 0;
                b.polygon({corner(a, lo), corner(a, hi), corner(other, hi), corner(other, lo)},
                          outward);
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                Vec3 s{sx, sy, sz};
                // Three faces meet at each box corner; their inset corners span the small triangle
                // that closes the gap.
                b.polygon({corner(0, s), corner(1, s), corner(2, s)}, s);
            }
    return b.finish();
}

}  // namespace velkrin::art::primitives
