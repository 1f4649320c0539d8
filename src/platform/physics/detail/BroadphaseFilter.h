#pragma once
#include <btBulletDynamicsCommon.h>

namespace velkrin::physics_detail {

/// Keeps pairs out of the broadphase that can never matter: two triggers, or two things
/// of which none is a dynamic body (unless one is a trigger touching a body).
struct BroadphaseFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace velkrin::physics_detail
