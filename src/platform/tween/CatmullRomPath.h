#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace velkrin {

/// A Catmull-Rom spline that passes through every point, for camera fly-overs and moving
/// props. The curve's ends are steered by mirrored points (the second point reflected
/// through the first, the last but one through the last); a path whose last point equals
/// its first closes smoothly instead. Progress 0..1 is spread evenly over the segments.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points);

    /// The point at progress t (clamped to 0..1): 0 is the first point, 1 the last.
    Vec3 pointAt(float t) const;
    const std::vector<Vec3>& points() const { return points_; }

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> controls_;  // the points with one steering point at each end
};

}  // namespace velkrin
