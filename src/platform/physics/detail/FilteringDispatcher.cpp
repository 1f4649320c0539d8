/*
 * Both overrides let Bullet's own test decide first and ask the world's layer and ignored-pair
 * rules only when it passes, so these rules can only remove pairs.
 */
#include "platform/physics/detail/FilteringDispatcher.h"

#include "platform/physics/detail/WorldNative.h"

namespace velkrin::physics_detail {

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && world_.contactAllowed(a, b);
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && world_.contactAllowed(a, b);
}

}  // namespace velkrin::physics_detail
