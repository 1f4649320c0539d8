/*
 * Steps a platform towards its current waypoint at each fixed update, pauses on arrival and turns
 * round at the ends of the list.
 */
#include "scenery/MovingPlatform.h"

#include "platform/core/Engine.h"

namespace velkrin {

void MovingPlatform::fixedUpdate() {
    if (waypoints.size() < 2) return;
    float now = static_cast<float>(engine().time().time);
    if (now < pausedUntil_) return;
    Vec3 at = transform().position();
    Vec3 goal = waypoints[target_];
    Vec3 to = goal - at;
    float step = speed * engine().time().fixedDeltaTime;
    // Snapping within one step prevents overshoot and keeps a zero vector out of `normalize`.
    if (glm::length(to) > step) {
        transform().setPosition(at + glm::normalize(to) * step);
        return;
    }
    transform().setPosition(goal);
    pausedUntil_ = now + pauseTime;
    // With three waypoints the targets run 1, 2, 1, 0, 1.
    if (target_ + 1 >= waypoints.size()) direction_ = -1;
    if (target_ == 0) direction_ = 1;
    target_ = static_cast<size_t>(static_cast<int>(target_) + direction_);
}

}  // namespace velkrin
