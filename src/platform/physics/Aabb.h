#pragma once
#include "platform/math/Math.h"

namespace velkrin {

/// An axis-aligned box in world space.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
};

}  // namespace velkrin
