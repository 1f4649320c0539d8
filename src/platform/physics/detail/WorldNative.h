#pragma once
#include <array>
#include <set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/BroadphaseFilter.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/FilteringDispatcher.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin {
class Engine;
class Joint;
}  // namespace velkrin

namespace velkrin::physics_detail {

/// The key of a pair of colliders, the same whichever comes first.
inline std::pair<const Collider*, const Collider*> pairKey(const Collider* a, const Collider* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

/// Bullet's side of the physics world: the dynamics world, the query-only world beside it and
/// the layer rules both filter pairs by.
struct WorldNative {
    explicit WorldNative(Engine& e);
    ~WorldNative();

    Engine& engine;
    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher{&config, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    BroadphaseFilter broadphaseFilter;
    // Query-only bodies: casts and overlap tests see them; their broadphase never looks for
    // pairs (it defers that to a collide pass nobody runs), so moving them costs a tree
    // update only.
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld queries{&dispatcher, &queryBroadphase, &config};

    std::array<uint32_t, 32> layerCollides;  // bit b of entry a: layers a and b touch
    std::set<std::pair<const Collider*, const Collider*>> ignoredPairs;
    std::vector<Collider*> standalone;  // colliders with their own collision object
    std::vector<Rigidbody*> bodies;     // bodies in the world
    std::vector<Joint*> joints;         // enabled joints, with or without a constraint
    bool bodiesSorted = true;
    ContactTracker contacts;

    /// Whether two collision objects may touch now (layers and ignored pairs included).
    bool contactAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    /// The collider of a collision object; `child` picks one of a body's colliders.
    Collider* colliderAt(const btCollisionObject* object, int child) const;

    /// Brings the Bullet objects of an object's colliders and body in line with their
    /// components. `leaving` ones are treated as gone.
    void refresh(Object& object, const Collider* leavingCollider = nullptr,
                 const Rigidbody* leavingBody = nullptr);
    /// The world a body is registered in.
    btCollisionWorld& worldOf(const BodyNative& body);
    void syncBeforeStep();
    void syncAfterStep();
    /// Caps the spin of every body at its maximum angular velocity.
    void limitSpin();
    void buildJoints();
    void dropJointsOf(const btRigidBody* body);
    void dropJoint(Joint& joint);

private:
    void removeStandalone(Collider& c);
    void addStandalone(Collider& c, Rigidbody* body);
    void removeBody(Rigidbody& rb);
    void addBody(Rigidbody& rb, std::vector<Collider*> colliders);
    void applyBodyProperties(Rigidbody& rb);
    void sortBodies();
    bool pairIgnored(const Handle& a, const Handle& b) const;
};

}  // namespace velkrin::physics_detail
