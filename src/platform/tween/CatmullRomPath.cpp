/*
 * Pads the points once into a list of controls, then evaluates one cubic for each pair of
 * neighbouring points, so a lookup only picks four consecutive controls and a local parameter.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace velkrin {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    controls_.reserve(points_.size() + 2);
    size_t n = points_.size();
    bool closed = n > 2 && points_.front() == points_.back();
    // A closed path borrows its steering points across the seam: A B C A becomes C A B C A B, so
    // the curve leaves the last A in the direction it left the first.
    controls_.push_back(closed ? points_[n - 2] : points_[0] + (points_[0] - points_[1]));
    controls_.insert(controls_.end(), points_.begin(), points_.end());
    controls_.push_back(closed ? points_[1] : points_[n - 1] + (points_[n - 1] - points_[n - 2]));
}

Vec3 CatmullRomPath::pointAt(float t) const {
    if (points_.empty()) return Vec3(0);
    if (points_.size() == 1) return points_[0];
    t = std::clamp(t, 0.0f, 1.0f);
    int sections = static_cast<int>(controls_.size()) - 3;
    // At t = 1 the floor gives one section too many; the cap keeps the last one and lets u reach
    // 1.
    int section = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    float u = t * sections - section;
    const Vec3& a = controls_[section];
    const Vec3& b = controls_[section + 1];
    const Vec3& c = controls_[section + 2];
    const Vec3& d = controls_[section + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

}  // namespace velkrin
