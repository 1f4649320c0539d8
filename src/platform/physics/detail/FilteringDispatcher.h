#pragma once
#include <btBulletDynamicsCommon.h>

namespace velkrin::physics_detail {

struct WorldNative;

/// Applies the layer matrix and the ignored pairs before Bullet tests or solves a pair, so
/// that changing them takes effect at the next step without rebuilding the broadphase.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const WorldNative& world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const WorldNative& world_;
};

}  // namespace velkrin::physics_detail
