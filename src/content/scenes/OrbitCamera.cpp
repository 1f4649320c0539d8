/*
 * Moves its object round a level circle, one turn every 30 seconds at the default 12 degrees per
 * second, and turns it back to the centre after each step.
 */
#include "content/scenes/OrbitCamera.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace velkrin::content {

void OrbitCamera::lateUpdate() {
    angle += degreesPerSecond * engine().time().deltaTime;
    place();
}

void OrbitCamera::place() {
    float a = math::radians(angle);
    Vec3 eye = center + Vec3(std::sin(a) * radius, height, std::cos(a) * radius);
    transform().setPosition(eye);
    transform().lookAt(center);
}

}  // namespace velkrin::content
