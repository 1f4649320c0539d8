/*
 * Builds rotations and takes them apart on top of glm, next to a few scalar helpers. Callers pass
 * and receive degrees, and radians appear only inside. fromEuler and toEuler rely on the same
 * order, Z applied first, then X, then Y, and have to change together.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace velkrin::math {

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat fromEuler(const Vec3& e) {
    return angleAxis(e.y, kUp) * angleAxis(e.x, kRight) * angleAxis(e.z, kForward);
}

namespace {
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative input plus 360 can round to exactly 360, which would fall outside the range.
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Vec3 toEuler(const Quat& q) {
    // For R = Ry * Rx * Rz, the matrix element (row 1, column 2) is -sin(x).
    Mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    float sinX = -m[2][1];
    // Rounding can push the element just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole yaw into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes and cannot be normalized, so another
    // reference axis stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float deltaAngle(float current, float target) {
    // The shorter signed turn, in (-180, 180]: from 350 to 10 the difference is -340, which
    // becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace velkrin::math
