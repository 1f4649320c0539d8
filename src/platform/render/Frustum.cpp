/*
 * Takes six inward-facing planes from a matrix and tests boxes against them; the planes stay
 * unnormalised, since only the sign of the result counts.
 */
#include "platform/render/Frustum.h"

namespace velkrin {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix combined (Gribb and Hartmann); glm stores columns.
    Vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
               row[3] - row[1], row[3] + row[2], row[3] - row[2]};
}

bool Frustum::intersects(const Bounds& box) const {
    if (box.empty()) return false;
    Vec3 c = box.center(), e = box.extents();
    for (const Vec4& p : planes_) {
        Vec3 n{p};
        // The box's half-size along the normal: n (1, 0, 0) with extents (2, 1, 1) reaches 2.
        float reach = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + p.w + reach < 0) return false;
    }
    return true;
}

}  // namespace velkrin
