/*
 * Transforms a box without visiting its eight corners: the centre goes through the matrix, and
 * absolute matrix entries spread the half-size over the axes.
 */
#include "platform/render/Bounds.h"

namespace velkrin {

Bounds Bounds::transformed(const Mat4& m) const {
    Bounds out;
    if (empty()) return out;
    Vec3 c = Vec3(m * Vec4(center(), 1.0f));
    Vec3 e = extents();
    Vec3 axisExtent{0};
    // After a quarter turn about Z, extents (1,2,3) become (2,1,3).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) axisExtent[row] += std::abs(m[col][row]) * e[col];
    out.min = c - axisExtent;
    out.max = c + axisExtent;
    return out;
}

}  // namespace velkrin
