#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/math/Math.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class Collider;
class Rigidbody;
class Joint;
namespace physics_detail {
struct WorldNative;
}

/// The physics world: steps the bodies once per fixed step (so a frozen game moves nothing
/// and bullet time slows them down), keeps transforms and bodies in step both ways, sends
/// trigger and collision callbacks, and answers casts. Distances in metres.
class PhysicsWorld : public EngineService {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

    // Queries. Directions need not be unit length.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity,
                                      LayerMask mask = layers::kDefaultCastMask,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    /// Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity,
                                       LayerMask mask = layers::kDefaultCastMask,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    /// A sphere swept along the ray; the first collider it touches. Colliders that already
    /// overlap the sphere at its start are not reported.
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance = kInfinity,
                                         LayerMask mask = layers::kDefaultCastMask,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    /// A capsule whose cap centres are `point1` and `point2`, swept along the ray.
    std::optional<RaycastHit> capsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                                          const Vec3& direction, float maxDistance = kInfinity,
                                          LayerMask mask = layers::kDefaultCastMask,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The first hit between two points.
    std::optional<RaycastHit> linecast(const Vec3& start, const Vec3& end,
                                       LayerMask mask = layers::kDefaultCastMask,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    /// Every collider touching or inside the sphere.
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius,
                                         LayerMask mask = layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;

    /// Every collider touching or inside the capsule.
    std::vector<Collider*> overlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                          LayerMask mask = layers::kAll,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;
    bool checkCapsule(const Vec3& point1, const Vec3& point2, float radius,
                      LayerMask mask = layers::kAll,
                      QueryTriggers triggers = QueryTriggers::Collide) const {
        return !overlapCapsule(point1, point2, radius, mask, triggers).empty();
    }
    /// Where `collider` touched other (non-trigger) colliders in the last step.
    std::vector<ContactPoint> contacts(const Collider& collider) const;

    // Contact filtering: the 32-layer matrix and single pairs of colliders.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool layerCollisionIgnored(int layerA, int layerB) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    void onFixedStep(float dt) override;

    // Called by the components when they come, change or go.
    void colliderChanged(Collider& collider);
    void colliderRemoved(Collider& collider);
    void bodyChanged(Rigidbody& body);
    void bodyRemoved(Rigidbody& body);
    void jointChanged(Joint& joint);
    void jointRemoved(Joint& joint);

    physics_detail::WorldNative& native() const { return *native_; }

private:
    std::unique_ptr<physics_detail::WorldNative> native_;
};

}  // namespace velkrin
