/*
 * Decides from the handles of two collision objects whether Bullet should track them as a pair.
 */
#include "platform/physics/detail/BroadphaseFilter.h"

#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin::physics_detail {

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* pa, btBroadphaseProxy* pb) const {
    const Handle* a = handleOf(static_cast<btCollisionObject*>(pa->m_clientObject));
    const Handle* b = handleOf(static_cast<btCollisionObject*>(pb->m_clientObject));
    if (!a || !b) return true;  // query objects of our own casts
    if (a->trigger && b->trigger) return false;
    // A trigger pairs only with something that has a body, so bodiless level geometry inside it
    // costs nothing.
    if (a->trigger) return b->body != nullptr;
    if (b->trigger) return a->body != nullptr;
    return a->dynamic || b->dynamic;
}

}  // namespace velkrin::physics_detail
