/*
 * Does the matrix arithmetic for composing and inverting 2D maps.
 */
#include "platform/ui/Affine2D.h"

#include <cmath>

namespace velkrin::ui {

Affine2D Affine2D::rotation(float degrees) {
    float r = math::radians(degrees);
    float cs = std::cos(r), sn = std::sin(r);
    // With y pointing down, a counter-clockwise turn maps +x towards -y.
    return {cs, -sn, sn, cs, 0, 0};
}

// The inner offset passes through this map's linear part: scaling by 2 after a shift of 3 shifts
// by 6.
Affine2D Affine2D::operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

bool Affine2D::invertible() const {
    return std::fabs(a * d - b * c) > 1e-12f;
}

Affine2D Affine2D::inverse() const {
    float det = a * d - b * c;
    // The same threshold as invertible(), which tells this fallback from a true identity.
    if (std::fabs(det) <= 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace velkrin::ui
