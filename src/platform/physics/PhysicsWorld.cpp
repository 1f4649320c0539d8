/*
 * Forwards the engine's physics calls to the Bullet world held in `native_`. Colliders and bodies
 * report changes here and their object is refreshed, while joints are put on a list. Each fixed
 * step then syncs, simulates and dispatches contacts in a set order.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldNative.h"

namespace velkrin {

using physics_detail::toBt;
using physics_detail::toVec;

PhysicsWorld::PhysicsWorld(Engine& engine)
    : EngineService(engine), native_(std::make_unique<physics_detail::WorldNative>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return toVec(native_->world.getGravity());
}

void PhysicsWorld::setGravity(const Vec3& g) {
    native_->world.setGravity(toBt(g));
    // A sleeping body would not react to new gravity, so each affected one gets the value and is
    // woken.
    for (Rigidbody* rb : native_->bodies)
        if (rb->useGravity() && !rb->isKinematic()) {
            rb->native().body->setGravity(toBt(g));
            rb->native().body->activate();
        }
}

void PhysicsWorld::onFixedStep(float dt) {
    auto& n = *native_;
    n.syncBeforeStep();
    n.buildJoints();
    n.limitSpin();
    // Zero substeps makes Bullet advance exactly once by `dt`, without its own accumulator or
    // interpolation.
    n.world.stepSimulation(dt, 0, dt);
    n.limitSpin();
    n.syncAfterStep();
    // Contacts are gathered after the sync and dispatched last, once the step is complete.
    n.contacts.collect(n);
    n.contacts.dispatch();
}

// Valid layers are 0 to 31; beyond that the bit shift and the table index would be out of range.
static bool validLayer(int layer) {
    return layer >= 0 && layer < layers::kCount;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    auto& m = native_->layerCollides;
    // Both rows change so that the table stays symmetric: ignoring 3 and 5 clears bit 5 in row 3
    // and bit 3 in row 5. That lets `layerCollisionIgnored` look at one row.
    if (ignore) {
        m[a] &= ~layers::bit(b);
        m[b] &= ~layers::bit(a);
    } else {
        m[a] |= layers::bit(b);
        m[b] |= layers::bit(a);
    }
}

bool PhysicsWorld::layerCollisionIgnored(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return !(native_->layerCollides[a] & layers::bit(b));
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto key = physics_detail::pairKey(&a, &b);
    if (ignore)
        native_->ignoredPairs.insert(key);
    else
        native_->ignoredPairs.erase(key);
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return native_->ignoredPairs.count(physics_detail::pairKey(&a, &b)) > 0;
}

void PhysicsWorld::colliderChanged(Collider& c) {
    native_->refresh(c.object());
}

void PhysicsWorld::colliderRemoved(Collider& c) {
    native_->refresh(c.object(), &c);
    if (!c.native().gone) return;  // switched off for now: its ignored pairs still hold
    auto& pairs = native_->ignoredPairs;
    // Pairs are keyed by address, so an entry left behind could apply to a new collider allocated
    // at the same place.
    std::erase_if(pairs, [&](const auto& p) { return p.first == &c || p.second == &c; });
}

void PhysicsWorld::bodyChanged(Rigidbody& body) {
    native_->refresh(body.object());
}

void PhysicsWorld::bodyRemoved(Rigidbody& body) {
    native_->refresh(body.object(), nullptr, &body);
}

void PhysicsWorld::jointChanged(Joint& joint) {
    // The native joint is dropped on every change because it was built from the old settings.
    native_->dropJoint(joint);
    auto& list = native_->joints;
    // Enabling and reconfiguring both arrive here, so the search keeps a joint from being listed
    // twice.
    if (std::find(list.begin(), list.end(), &joint) == list.end()) list.push_back(&joint);
}

void PhysicsWorld::jointRemoved(Joint& joint) {
    native_->dropJoint(joint);
    std::erase(native_->joints, &joint);
}

}  // namespace velkrin
