/*
 * Eases a value toward a target like a damped spring, with the speed carried between calls in the
 * caller's velocity. The vector form runs the scalar one on each axis separately.
 */
#include "platform/math/SmoothDamp.h"

#include <algorithm>

namespace velkrin::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    if (smoothTime <= 1e-4f) {
        velocity = 0;
        return target;
    }
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long frame cannot make the step
    // blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // From 350 to 10 the difference is 20, so the goal becomes 370; the result can leave 0..360.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, dt);
}

}  // namespace velkrin::math
