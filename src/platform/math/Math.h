#pragma once
// The engine's vector types. Units are metres and degrees in every public API; the axes are
// left-handed with Y up, +Z forward and +X right. Euler angles apply Z, then X, then Y
// (q = Y * X * Z), so a positive X angle pitches the view down and a positive Y angle turns
// right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace velkrin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

namespace math {

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

inline float radians(float degrees) {
    return glm::radians(degrees);
}
inline float degrees(float radians) {
    return glm::degrees(radians);
}

/// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat fromEuler(const Vec3& degreesXYZ);
/// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of fromEuler.
Vec3 toEuler(const Quat& q);
/// Rotation of `degrees` about `axis`.
Quat angleAxis(float degrees, const Vec3& axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);

float clamp01(float v);
float lerp(float a, float b, float t);
/// Moves `current` towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
/// The distance between two points across the ground (heights ignored).
inline float groundDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace math
}  // namespace velkrin
