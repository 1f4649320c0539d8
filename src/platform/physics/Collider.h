#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/PhysicsMaterial.h"

namespace velkrin {

class Rigidbody;
class PhysicsWorld;
struct TriangleMesh;
namespace physics_detail {
struct ColliderNative;
}

/// The geometry a collider gives the physics world, in the object's local space (before
/// the object's scale, which the world applies).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1};         // box: full size
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule: full height with both caps
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
};

/// A shape in the physics world. Without a Rigidbody on its object it is static (it still
/// follows its object when that moves); with one it is part of that body. A trigger reports
/// overlaps to the behaviours of both objects and never pushes anything.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in local space.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);

    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);
    /// World bounds of the shape as the physics world holds it (empty at the object's
    /// position while the collider is not in the world).
    Aabb bounds() const;

    /// The body this collider belongs to (the Rigidbody on its object), or null.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    physics_detail::ColliderNative& native() { return *native_; }

protected:
    /// Tells the world that the shape changed.
    void shapeChanged();

private:
    PhysicsWorld* world() const;

    std::unique_ptr<physics_detail::ColliderNative> native_;
    PhysicsMaterial material_;
    Vec3 center_{0};
    bool isTrigger_ = false;
};

}  // namespace velkrin
