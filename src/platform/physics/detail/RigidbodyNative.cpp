// The Bullet side of a rigidbody: its motion, forces and sleep.
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin {

using physics_detail::toBt;
using physics_detail::toVec;

namespace {

// Turns a force of the given mode into what Bullet takes: a force, or an impulse.
struct Applied {
    btVector3 amount;
    bool impulse;
};

// Bullet divides by the mass when it applies a force or an impulse, so the two modes that ignore
// mass multiply by it here. An acceleration of 10 on a mass of 2 becomes a force of 20, which
// moves the body at 10 again.
Applied convert(const Vec3& v, ForceMode mode, float mass) {
    switch (mode) {
        case ForceMode::Force:
            return {toBt(v), false};
        case ForceMode::Acceleration:
            return {toBt(v * mass), false};
        case ForceMode::Impulse:
            return {toBt(v), true};
        case ForceMode::VelocityChange:
            return {toBt(v * mass), true};
    }
    // Reached only for a value outside the enum, which then counts as a plain force.
    return {toBt(v), false};
}

}  // namespace

Rigidbody::Rigidbody() : native_(std::make_unique<physics_detail::BodyNative>()) {}

Rigidbody::~Rigidbody() = default;

// The Bullet body is made when the rigidbody is first registered, so inWorld also guards against a
// null body here and in the methods below.
Vec3 Rigidbody::velocity() const {
    return native_->inWorld ? toVec(native_->body->getLinearVelocity()) : Vec3(0);
}

// A call on a kinematic body, or before the body is in the world, is dropped and not remembered
// for later.
void Rigidbody::setVelocity(const Vec3& v) {
    if (!native_->inWorld || isKinematic_) return;
    native_->body->setLinearVelocity(toBt(v));
    // Bullet does not move a sleeping body, so without this the new velocity would wait until
    // something else woke it.
    native_->body->activate();
}

Vec3 Rigidbody::angularVelocity() const {
    if (!native_->inWorld) return Vec3(0);
    // Bullet works in radians and this interface in degrees: pi radians per second reads as 180.
    return glm::degrees(toVec(native_->body->getAngularVelocity()));
}

void Rigidbody::setAngularVelocity(const Vec3& degreesPerSecond) {
    if (!native_->inWorld || isKinematic_) return;
    native_->body->setAngularVelocity(toBt(glm::radians(degreesPerSecond)));
    native_->body->activate();
}

// Bullet takes the origin of the body's own frame as the centre of mass, so colliders placed off
// centre do not shift it.
Vec3 Rigidbody::worldCenterOfMass() const {
    return native_->inWorld ? toVec(native_->body->getCenterOfMassPosition())
                            : transform().position();
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!native_->inWorld || isKinematic_) return;
    Applied a = convert(force, mode, mass_);
    btRigidBody& body = *native_->body;
    if (a.impulse)
        body.applyCentralImpulse(a.amount);
    else
        body.applyCentralForce(a.amount);
    body.activate();
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (!native_->inWorld || isKinematic_) return;
    Applied a = convert(force, mode, mass_);
    btRigidBody& body = *native_->body;
    // Bullet wants the offset from the centre of mass along world axes, not the point itself: a
    // point at (3, 1, 0) on a body at (1, 1, 0) gives (2, 0, 0).
    btVector3 arm = toBt(point) - body.getCenterOfMassPosition();
    if (a.impulse)
        body.applyImpulse(a.amount, arm);
    else
        body.applyForce(a.amount, arm);
    body.activate();
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!native_->inWorld || isKinematic_) return;
    btRigidBody& body = *native_->body;
    btVector3 t = toBt(torque);
    // Bullet multiplies a torque by the inverse inertia. Multiplying by the inertia first cancels
    // that, so a 3 stays a 3 whatever the body's shape and mass.
    bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Acceleration and velocity change ignore the body's inertia, as their names say.
    if (byMass) t = body.getInvInertiaTensorWorld().inverse() * t;
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        body.applyTorqueImpulse(t);
    else
        body.applyTorque(t);
    body.activate();
}

void Rigidbody::addExplosionForce(float force, const Vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!native_->inWorld || isKinematic_) return;
    Vec3 body = worldCenterOfMass();
    float distance = glm::length(body - center);
    // A radius of zero or less means no limit and no falloff.
    if (radius > 0 && distance > radius) return;
    // Only the direction uses the lowered centre, which tilts the push upwards; the range and
    // falloff keep the real distance.
    Vec3 from = center - Vec3(0, upwardsModifier, 0);
    Vec3 away = body - from;
    float len = glm::length(away);
    // A body right at the lowered centre has no direction, so it goes straight up instead of
    // dividing by zero.
    Vec3 dir = len > 1e-5f ? away / len : Vec3(0, 1, 0);
    // Linear falloff: at distance 4 of radius 10, a force of 100 pushes with 60, and at the edge
    // with 0.
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    addForce(dir * (force * falloff), mode);
}

bool Rigidbody::isSleeping() const {
    return native_->inWorld && native_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    if (!native_->inWorld || isKinematic_) return;
    // Cleared so that the body does not carry on at its old speed when it wakes.
    native_->body->setLinearVelocity(btVector3(0, 0, 0));
    native_->body->setAngularVelocity(btVector3(0, 0, 0));
    native_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    // The forced form is needed for kinematic bodies, which a plain activate skips.
    if (native_->inWorld) native_->body->activate(true);
}

void Rigidbody::onDestroy() {
    // Set before the world hears of it, so that a refresh from here on does not register the body
    // again.
    native_->gone = true;
    if (PhysicsWorld* w = world()) w->bodyRemoved(*this);
}

}  // namespace velkrin
