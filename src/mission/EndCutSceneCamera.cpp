/*
 * Orbits a pivot on the ground with a camera described by bearing, radius and height. Enabling it
 * derives these from the last kill and the player's view, and each later frame advances bearing
 * and time before place() rebuilds the position from them. Nothing is read back from the
 * transform, so a wall that shortens one frame's view does not disturb the orbit.
 */
#include "mission/EndCutSceneCamera.h"

#include <algorithm>
#include <cmath>

#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Ease.h"

namespace velkrin {

namespace {
constexpr int kWorldLayer = 0;
/// How far in front of a wall the view stops.
constexpr float kWallMargin = 0.4f;
/// How far below the point of the last kill the ground is looked for.
constexpr float kGroundSearch = 6;
}  // namespace

void EndCutSceneCamera::onEnable() {
    // If the manager or the ground is not found, the pivot keeps the value it had before that
    // step.
    if (Object* manager = engine().find("GP_Manager"))
        if (auto* gp = manager->getComponent<GP_manager>()) pivot_ = gp->lastKillPoint;
    // The shot met the enemy standing; the body lies on the ground below.
    if (auto ground = engine().service<PhysicsWorld>()->raycast(
            pivot_ + Vec3(0, 0.1f, 0), -math::kUp, kGroundSearch, layers::bit(kWorldLayer),
            QueryTriggers::Ignore))
        pivot_ = ground->point;
    Vec3 from = transform().position();
    // Inactive objects are searched too, so a player's camera already switched off still supplies
    // the starting view.
    if (Object* cam = engine().findIncludingInactive("Main Camera")) from = cam->transform().position();
    Vec3 offset = from - pivot_;
    // An offset of (3, 2, 4) gives radius 5, height 2 and a bearing of about 37 degrees, all
    // within the default limits.
    radius_ = std::clamp(std::hypot(offset.x, offset.z), minimumRadius, maximumRadius);
    height_ = std::clamp(offset.y, minimumHeight, maximumHeight);
    bearing_ = math::degrees(std::atan2(offset.x, offset.z));
    elapsed_ = 0;
    place();
}

void EndCutSceneCamera::lateUpdate() {
    float dt = engine().time().unscaledDeltaTime;
    bearing_ += degreesPerSecond * dt;
    elapsed_ += dt;
    place();
}

void EndCutSceneCamera::place() {
    float b = math::radians(bearing_);
    // A duration of zero or less means fully pulled away at once. With the defaults, 3 s gives
    // 0.5, adding 3.5 to the radius and 2 to the height.
    float away = evaluateEase(Ease::InOutCubic, pullAwaySeconds > 0 ? elapsed_ / pullAwaySeconds : 1);
    float radius = radius_ + pullAwayDistance * away;
    Vec3 target = pivot_ + Vec3(0, lookHeight, 0);
    Vec3 wanted =
        pivot_ + Vec3(std::sin(b) * radius, height_ + pullAwayRise * away, std::cos(b) * radius);
    if (auto* physics = engine().service<PhysicsWorld>())
        if (auto wall = physics->linecast(target, wanted, layers::bit(kWorldLayer),
                                          QueryTriggers::Ignore)) {
            // The step back runs toward the target, leaving the view on the near side of the wall.
            Vec3 back = glm::normalize(target - wanted);
            wanted = wall->point + back * kWallMargin;
        }
    // The position must be set first, as lookAt() turns the object from where it stands.
    transform().setPosition(wanted);
    transform().lookAt(target);
}

}  // namespace velkrin
