#pragma once
// The Bullet side of colliders, bodies and joints. Internal to the physics folder: nothing
// outside src/platform/physics includes this header.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/math/Math.h"
#include "platform/physics/PhysicsMaterial.h"

namespace velkrin {
class Object;
class Collider;
class Rigidbody;
struct TriangleMesh;
}  // namespace velkrin

namespace velkrin::physics_detail {

/// Manifold points this close count as touching; Bullet keeps points a little apart too.
inline constexpr float kTouchDistance = 0.01f;

/// What every Bullet collision object of ours points at (its user pointer). The layer is
/// read from the object each time, so a layer change counts at once.
struct Handle {
    int layer() const;
    Object* object = nullptr;
    Collider* collider = nullptr;  // null for a body: its colliders are the compound's children
    Rigidbody* body = nullptr;     // the body of the object, if any
    bool trigger = false;
    bool dynamic = false;                       // a body that is not kinematic
    const PhysicsMaterial* material = nullptr;  // of the collider, or a body's first one
};

inline Handle* handleOf(const btCollisionObject* object) {
    return static_cast<Handle*>(object->getUserPointer());
}

/// Bullet's side of one collider: its shape and, for a static mesh, the triangles it reads.
struct ColliderNative {
    Handle handle;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::shared_ptr<const TriangleMesh> mesh;   // kept alive while Bullet reads it
    std::unique_ptr<btCollisionObject> object;  // when the collider stands alone
    bool inWorld = false;
    bool inBody = false;  // the shape is a child of its body's compound
    bool gone = false;    // destroyed: never registered again
    unsigned syncedVersion = ~0u;
    Vec3 builtScale{1};
};

/// Bullet's side of one body: its compound shape, its rigid body and our colliders in child
/// order.
struct BodyNative {
    Handle handle;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;  // in compound child order (one: the body's own shape)
    bool inWorld = false;
    bool queryOnly = false;  // in the world of queries only, not the dynamics world
    bool gone = false;
    unsigned syncedVersion = ~0u;
    Vec3 builtScale{1};
    Vec3 velocityBeforeStep{0};  // what a new contact reports as the impact velocity
    int depth = 0;               // hierarchy depth, so poses are written parents first
};

/// Bullet's side of one joint: its constraint and the two bodies it ties.
struct JointNative {
    std::unique_ptr<btTypedConstraint> constraint;
    const btRigidBody* bodyA = nullptr;
    const btRigidBody* bodyB = nullptr;
};

}  // namespace velkrin::physics_detail
