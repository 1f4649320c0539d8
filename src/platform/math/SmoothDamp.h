#pragma once
#include "platform/math/Math.h"

namespace velkrin::math {

/// Critically damped easing of `current` toward `target`: it arrives in about `smoothTime`
/// seconds without overshooting. `velocity` is the caller's own state, kept between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt);
/// The same for an angle in degrees, along the shorter way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace velkrin::math
