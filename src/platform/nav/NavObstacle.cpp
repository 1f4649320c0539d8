/*
 * Holds an obstacle's box and carving mode and tells the navigation service when they change.
 * Setters store the value first and notify only while the obstacle is active; values set earlier
 * are already in place when onEnable registers it.
 */
#include "platform/nav/NavObstacle.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavigationService.h"

namespace velkrin {

NavigationService* NavObstacle::service() const {
    return engine().findService<NavigationService>();
}

void NavObstacle::changed() {
    if (NavigationService* s = isActiveAndEnabled() ? service() : nullptr)
        s->obstacleChanged(*this);
}

void NavObstacle::setSize(const Vec3& size) {
    size_ = size;
    changed();
}

void NavObstacle::setCenter(const Vec3& center) {
    center_ = center;
    changed();
}

void NavObstacle::setCarving(bool carve) {
    carving_ = carve;
    changed();
}

void NavObstacle::onEnable() {
    if (NavigationService* s = service()) s->obstacleEnabled(*this);
}

void NavObstacle::onDisable() {
    if (NavigationService* s = service()) s->obstacleDisabled(*this);
}

}  // namespace velkrin
