#pragma once
#include <array>

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"

namespace velkrin {

/// The six planes of a view-projection, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane.
    bool intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace velkrin
