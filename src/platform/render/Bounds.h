#pragma once
#include <limits>

#include "platform/math/Math.h"

namespace velkrin {

/// An axis-aligned box; empty until the first point is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Bounds& b) {
        if (b.empty()) return;
        add(b.min);
        add(b.max);
    }
    /// The box around this one after the transform `m`.
    Bounds transformed(const Mat4& m) const;
};

}  // namespace velkrin
