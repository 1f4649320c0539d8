#pragma once
#include "platform/math/Math.h"

namespace velkrin::ui {

/// A 2D affine map, window pixels with y down: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise on screen for positive degrees.
    static Affine2D rotation(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const;
    /// The inverse; the identity when this map is degenerate (zero scale).
    Affine2D inverse() const;
    bool invertible() const;
};

/// An axis-aligned rectangle.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
};

}  // namespace velkrin::ui
