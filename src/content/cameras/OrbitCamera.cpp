/*
 * Moves its object on a horizontal circle around center, or to and fro along part of it, by adding
 * up the degrees travelled each frame and deriving the angle from that total.
 */
#include "content/cameras/OrbitCamera.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace velkrin::content {

void OrbitCamera::start() {
    startAngle_ = angle;
    place();
}

void OrbitCamera::lateUpdate() {
    travelled_ += degreesPerSecond * engine().time().deltaTime;
    if (sweepDegrees > 0) {
        // A sine swing whose fastest point moves at degreesPerSecond.
        float half = sweepDegrees * 0.5f;
        // With a sweep of 60, half is 30 and the angle stays within 30 degrees of the start.
        angle = startAngle_ + half * std::sin(travelled_ / half);
    } else {
        angle = startAngle_ + travelled_;
    }
    place();
}

void OrbitCamera::place() {
    float a = math::radians(angle);
    Vec3 eye = center + Vec3(std::sin(a) * radius, height, std::cos(a) * radius);
    transform().setPosition(eye);
    transform().lookAt(center);
}

}  // namespace velkrin::content
