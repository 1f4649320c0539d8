#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

class PhysicsWorld;
namespace physics_detail {
struct BodyNative;
}

/// How a force is applied: continuous force (N) or acceleration over the next step, or an
/// instant impulse (N·s) or velocity change.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes a body may not move along or turn about.
enum RigidbodyConstraint : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezePositionZ = 4,
    kFreezeRotationX = 8,
    kFreezeRotationY = 16,
    kFreezeRotationZ = 32,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// A body moved by the physics world, made of the colliders on its object. A dynamic body
/// writes its pose to the object's transform after every step; a kinematic one follows
/// the transform and pushes dynamic bodies without being pushed. Angles and angular
/// velocities are in degrees (per second).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    /// While kinematic the body only answers casts and overlap tests and is kept out of the
    /// world's search for touching pairs: it touches and pushes nothing. For a ragdoll's
    /// animated bones, which are there to be hit, and many of which move every frame.
    void setQueryOnlyWhileKinematic(bool queryOnly);
    bool queryOnly() const { return queryOnlyWhileKinematic_ && isKinematic_; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    void setDrag(float drag);
    void setAngularDrag(float drag);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t constraints);
    /// Shorthand for freezing all three rotation axes.
    void setFreezeRotation(bool freeze);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float degreesPerSecond) { maxAngularVelocity_ = degreesPerSecond; }

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& degreesPerSecond);
    /// World position of the centre of mass.
    Vec3 worldCenterOfMass() const;

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& point,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// A push away from `center`, shifted down by `upwardsModifier` so bodies are thrown up
    /// as well. It falls off linearly to 0 at `radius`; beyond it nothing happens (radius 0
    /// reaches everything at full force).
    void addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    physics_detail::BodyNative& native() { return *native_; }
    const physics_detail::BodyNative& native() const { return *native_; }

private:
    PhysicsWorld* world() const;
    void propertiesChanged();

    std::unique_ptr<physics_detail::BodyNative> native_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 401.07f;  // 7 radians per second
    uint32_t constraints_ = kFreezeNone;
    bool isKinematic_ = false;
    bool queryOnlyWhileKinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace velkrin
