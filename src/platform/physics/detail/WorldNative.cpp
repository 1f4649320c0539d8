/*
 * Keeps Bullet's objects in line with the colliders, rigidbodies and joints of the scene. refresh
 * takes an object's parts out and builds them again: solid non-mesh colliders join the body's
 * shape, the others stand alone as static objects. Around a step, syncBeforeStep carries changed
 * transforms into Bullet and syncAfterStep carries simulated poses back, with transform versions
 * telling which side moved. Query-only bodies live in a second collision world. Joints are dropped
 * when one of their bodies leaves and made again by buildJoints once both are present.
 */
#include "platform/physics/detail/WorldNative.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ShapeFactory.h"

namespace velkrin::physics_detail {
namespace {

// The centre is local, so it is scaled, then rotated, then moved: centre (1, 0, 0) at scale 2 on
// an unrotated object at (10, 0, 0) lands at (12, 0, 0).
btTransform poseOf(const Transform& t, const Vec3& center) {
    return toBt(t.position() + t.rotation() * (center * t.lossyScale()), t.rotation());
}

// The rest keep their order, so removing a body leaves a sorted body list sorted.
template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// When the two materials ask for different rules, the larger enum value wins, so the result does
// not depend on which object comes first. Under Average, 0.2 and 0.8 give 0.5.
float combine(float a, float b, PhysicsMaterial::Combine ca, PhysicsMaterial::Combine cb) {
    using C = PhysicsMaterial::Combine;
    switch (std::max(ca, cb)) {  // the enum is in order of precedence
        case C::Average:
            return (a + b) * 0.5f;
        case C::Minimum:
            return std::min(a, b);
        case C::Multiply:
            return a * b;
        case C::Maximum:
            return std::max(a, b);
    }
    return a;
}

// Objects without a handle or material, such as a body with no colliders, share one default
// material.
const PhysicsMaterial& materialOf(const btCollisionObject* o) {
    static const PhysicsMaterial fallback;
    const Handle* h = handleOf(o);
    return h && h->material ? *h->material : fallback;
}

btScalar combinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial &ma = materialOf(a), &mb = materialOf(b);
    return combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
}

btScalar combinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial &ma = materialOf(a), &mb = materialOf(b);
    return combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
}

// Small fast things (grenades, shells, thrown guns) would pass through thin walls between
// two steps: Bullet sweeps a sphere inside them when they move more than half their size.
void enableSweeping(btRigidBody& body) {
    btVector3 center;
    btScalar radius = 0;
    body.getCollisionShape()->getBoundingSphere(center, radius);
    if (radius <= 0) return;
    // For a bounding radius of 0.1 the sweep starts once a step moves the body more than 0.05. The
    // collision shape must be set before this is called, since both values come from it.
    body.setCcdMotionThreshold(radius * 0.5f);
    body.setCcdSweptSphereRadius(radius * 0.5f);
}

// A root has depth 0 and its child 1.
int depthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

int Handle::layer() const {
    return object->layer();
}

WorldNative::WorldNative(Engine& e) : engine(e) {
    // All bits set: every layer collides with every other until the matrix is changed.
    layerCollides.fill(0xFFFFFFFFu);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getPairCache()->setOverlapFilterCallback(&broadphaseFilter);
    // Moving a body in the query world then does not search for overlapping pairs at once, work
    // that casts have no use for.
    queryBroadphase.m_deferedcollide = true;
    // Bullet has one friction value per object; ours are combined by the materials' rules.
    gCalculateCombinedFrictionCallback = combinedFriction;
    // Both callbacks are globals in Bullet, so they hold for every Bullet world in the process.
    gCalculateCombinedRestitutionCallback = combinedBounce;
}

WorldNative::~WorldNative() {
    // Components outlive nothing here in a normal shutdown (scenes go first); if any are
    // left, take their objects out so Bullet does not touch them while it is torn down.
    for (Joint* j : joints)
        if (auto& c = j->native().constraint) world.removeConstraint(c.get());
    for (Rigidbody* rb : bodies) {
        // The call is virtual: in the dynamics world a rigid body also leaves the solver's lists,
        // so one call fits both worlds. Constraints had to go first because they refer to the
        // bodies.
        worldOf(rb->native()).removeCollisionObject(rb->native().body.get());
        rb->native().inWorld = false;
    }
    for (Collider* c : standalone) {
        world.removeCollisionObject(c->native().object.get());
        c->native().inWorld = false;
    }
}

// Each side is widened to its colliders: one for a standalone object, the whole list for a body. A
// single ignored pair among them rules out contact between the two objects as a whole, because
// Bullet asks once per object pair and not per child shape.
bool WorldNative::pairIgnored(const Handle& a, const Handle& b) const {
    auto collidersOf = [](const Handle& h, std::vector<const Collider*>& out) {
        if (h.collider)
            out.push_back(h.collider);
        else if (h.body)
            out.assign(h.body->native().colliders.begin(), h.body->native().colliders.end());
    };
    std::vector<const Collider*> ca, cb;
    collidersOf(a, ca);
    collidersOf(b, cb);
    for (const Collider* x : ca)
        for (const Collider* y : cb)
            if (ignoredPairs.count(pairKey(x, y))) return true;
    return false;
}

bool WorldNative::contactAllowed(const btCollisionObject* oa, const btCollisionObject* ob) const {
    const Handle* a = handleOf(oa);
    const Handle* b = handleOf(ob);
    // Objects without a handle are not ours to filter, so Bullet's own answer stands.
    if (!a || !b) return true;
    // For layers 3 and 5 this reads bit 5 of row 3. Only the first object's row is read, so both
    // halves of the matrix must agree or the answer would depend on the order of the pair. Layers
    // must stay within 0 to 31 for the shift.
    if (!(layerCollides[a->layer()] & (1u << b->layer()))) return false;
    // The empty check comes first because pairIgnored fills two vectors for each pair it looks at.
    return ignoredPairs.empty() || !pairIgnored(*a, *b);
}

// Child indices match the body's collider list because addBody adds the children in that order. An
// index out of range, such as the -1 Bullet gives for a shape that is not a compound, falls back
// to the first collider; a body without colliders gives null.
Collider* WorldNative::colliderAt(const btCollisionObject* object, int child) const {
    const Handle* h = handleOf(object);
    if (!h) return nullptr;
    if (h->collider) return h->collider;
    if (!h->body) return nullptr;
    const auto& list = h->body->native().colliders;
    if (list.empty()) return nullptr;
    return child >= 0 && child < static_cast<int>(list.size()) ? list[child] : list[0];
}

// ---- registration ---------------------------------------------------------------------

void WorldNative::refresh(Object& object, const Collider* leavingCollider,
                          const Rigidbody* leavingBody) {
    Rigidbody* rb = object.getComponent<Rigidbody>();
    // A component that is leaving may still be found on the object, so the caller names it and it
    // is passed over here.
    bool bodyWanted = rb && rb != leavingBody && !rb->native().gone && rb->isActiveAndEnabled();
    // Must come before any shape is replaced, as Bullet still reads the shapes of a registered
    // body.
    if (rb && rb->native().inWorld) removeBody(*rb);
    if (rb && rb->native().compound) {
        // Detach the children before their shapes are rebuilt or freed.
        rb->native().compound = std::make_unique<btCompoundShape>();
        rb->native().colliders.clear();
        // The body may have pointed at the old compound or straight at a collider's shape. The
        // first is gone and the second may be freed below, so it gets the empty compound until
        // addBody sets the real shape.
        if (rb->native().body) rb->native().body->setCollisionShape(rb->native().compound.get());
    }

    Vec3 scale = object.transform().lossyScale();
    std::vector<Collider*> bodyColliders;
    for (Collider* c : object.getComponents<Collider>()) {
        ColliderNative& cn = c->native();
        // buildShape frees the shape this object points at, so the object has to leave the world
        // first.
        removeStandalone(*c);
        cn.inBody = false;
        // Colliders skipped here are simply left out of Bullet; a later refresh brings them back
        // once they are active.
        if (c == leavingCollider || cn.gone || !c->isActiveAndEnabled()) continue;
        ColliderShape shape = c->shape();
        if (!buildShape(shape, scale, cn)) {
            log::warn("physics: collider on \"", object.name(), "\" has no geometry; ignored");
            continue;
        }
        // Triggers need flags of their own, which Bullet keeps per object and not per child shape,
        // and its triangle mesh shape is meant for objects that are not simulated.
        bool joinsBody = bodyWanted && !c->isTrigger() && shape.kind != ColliderShape::Kind::Mesh;
        cn.handle =
            Handle{&object, c, bodyWanted ? rb : nullptr, c->isTrigger(), false, &c->material()};
        if (joinsBody) {
            cn.inBody = true;
            bodyColliders.push_back(c);
        } else {
            addStandalone(*c, bodyWanted ? rb : nullptr);
        }
    }
    // Comes last because the child shapes must exist by now. A body with no usable collider is
    // still added, so it can fall and take forces.
    if (bodyWanted) addBody(*rb, std::move(bodyColliders));
}

// Does nothing for a collider that is not registered, so refresh can call it for each one. The
// Bullet object itself stays until addStandalone replaces it.
void WorldNative::removeStandalone(Collider& c) {
    ColliderNative& cn = c.native();
    if (!cn.inWorld) return;
    world.removeCollisionObject(cn.object.get());
    cn.inWorld = false;
    eraseValue(standalone, &c);
}

// Expects the shape and handle to be filled in already. Bullet keeps plain pointers to both, so
// they must stay in place while the object is registered.
void WorldNative::addStandalone(Collider& c, Rigidbody* body) {
    ColliderNative& cn = c.native();
    cn.object = std::make_unique<btCollisionObject>();
    cn.object->setCollisionShape(cn.shape.get());
    cn.object->setUserPointer(&cn.handle);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger()) {
        // Contacts with a trigger are still found, but not solved, so nothing is pushed.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Bullet skips a pair when both sides are inactive; a trigger that stays awake is still
        // tested against a sleeping body.
        cn.object->setActivationState(DISABLE_DEACTIVATION);
    }
    cn.object->setCollisionFlags(flags);
    cn.object->setWorldTransform(poseOf(c.transform(), c.center()));
    cn.handle.body = body;
    // The shape and pose are set before this, because Bullet works out the object's box when it is
    // added.
    world.addCollisionObject(cn.object.get());
    cn.inWorld = true;
    // Marks the current pose as known, so the next syncBeforeStep does not treat it as a move.
    cn.syncedVersion = c.transform().version();
    cn.builtScale = c.transform().lossyScale();
    standalone.push_back(&c);
}

void WorldNative::removeBody(Rigidbody& rb) {
    BodyNative& bn = rb.native();
    if (!bn.inWorld) return;
    // The constraints refer to this body, so they go before it does. The joints stay listed, and
    // buildJoints makes them again if the body returns.
    dropJointsOf(bn.body.get());
    if (bn.queryOnly)
        queries.removeCollisionObject(bn.body.get());
    else
        world.removeRigidBody(bn.body.get());
    bn.inWorld = false;
    eraseValue(bodies, &rb);
}

void WorldNative::addBody(Rigidbody& rb, std::vector<Collider*> colliders) {
    BodyNative& bn = rb.native();
    Transform& t = rb.transform();
    Vec3 scale = t.lossyScale();
    bn.compound = std::make_unique<btCompoundShape>();
    // The child shapes are already scaled, so only their offsets need it: centre (0, 1, 0) at
    // scale 2 sits at (0, 2, 0).
    for (Collider* c : colliders)
        bn.compound->addChildShape(
            btTransform(btQuaternion::getIdentity(), toBt(c->center() * scale)),
            c->native().shape.get());
    bn.colliders = std::move(colliders);
    bn.builtScale = scale;
    // The Bullet body is made once and reused by later refreshes, which keeps its velocity. It has
    // no motion state, since the sync methods copy the poses, and applyBodyProperties replaces the
    // mass of 1.
    if (!bn.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, bn.compound.get());
        bn.body = std::make_unique<btRigidBody>(info);
        bn.body->setUserPointer(&bn.handle);
    }
    // A single centred shape is used as it is: Bullet sweeps only convex shapes against
    // tunnelling, and a compound is not one.
    bool single = bn.colliders.size() == 1 && bn.colliders[0]->center() == Vec3(0);
    bn.body->setCollisionShape(single ? bn.colliders[0]->native().shape.get() : bn.compound.get());
    bn.body->setWorldTransform(poseOf(t, Vec3(0)));
    // Otherwise a kinematic body would seem to have jumped here from its old pose, and Bullet
    // would derive a velocity from that.
    bn.body->setInterpolationWorldTransform(bn.body->getWorldTransform());
    const PhysicsMaterial* material = bn.colliders.empty() ? nullptr : &bn.colliders[0]->material();
    bn.handle = Handle{&rb.object(), nullptr, &rb, false, !rb.isKinematic(), material};
    // Must precede the adding: Bullet reads the kinematic and gravity flags then, to choose the
    // collision group and to decide whether to apply the world's gravity.
    applyBodyProperties(rb);
    bn.queryOnly = rb.queryOnly();
    if (bn.queryOnly)
        queries.addCollisionObject(bn.body.get());
    else
        world.addRigidBody(bn.body.get());
    bn.inWorld = true;
    bn.syncedVersion = t.version();
    bn.depth = depthOf(t);
    bodies.push_back(&rb);
    // The new body went to the end of the list whatever its depth, so syncAfterStep has to sort
    // again.
    bodiesSorted = false;
}

// Needs the Bullet body and its collision shape to exist. Settings are cleared as well as set, so
// a body can switch between kinematic and dynamic either way.
void WorldNative::applyBodyProperties(Rigidbody& rb) {
    btRigidBody& body = *rb.native().body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.isKinematic()) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass counts as infinite in Bullet, so contacts cannot push the body.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // A mass of zero would turn a dynamic body into an immovable one.
        float mass = std::max(rb.mass(), 1e-4f);
        // Stands in for a body without colliders, which has no shape to work the inertia out from.
        btVector3 inertia(0.1f, 0.1f, 0.1f);
        if (!rb.native().colliders.empty())
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // Bullet ignores an ordinary state change while deactivation is disabled, so a body that
        // was kinematic could never sleep again without the forced one.
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
        enableSweeping(body);
    }
    body.updateInertiaTensor();
    // The flag stops Bullet from putting the world's gravity back when the body is added or the
    // world's gravity changes.
    int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(rb.useGravity() ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force, multiplied by the mass, so this has to follow
    // setMassProps.
    body.setGravity(rb.useGravity() ? world.getGravity() : btVector3(0, 0, 0));
    // Damping is the share of speed lost in a second: 0.1 leaves 0.9 of it after one second.
    body.setDamping(std::clamp(rb.drag(), 0.0f, 1.0f), std::clamp(rb.angularDrag(), 0.0f, 1.0f));
    uint32_t k = rb.constraints();
    // A factor of 0 cancels all motion along that world axis, and 1 leaves it alone.
    body.setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1,
                                   k & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1,
                                    k & kFreezeRotationZ ? 0 : 1));
    rb.native().handle.dynamic = !rb.isKinematic();
}

// ---- joints ---------------------------------------------------------------------------

void WorldNative::buildJoints() {
    // Can be called again at any time: finished joints are skipped, and one whose bodies are not
    // both in the world waits for a later call.
    for (Joint* j : joints) {
        JointNative& jn = j->native();
        if (jn.constraint) continue;
        Rigidbody* own = j->object().getComponent<Rigidbody>();
        Rigidbody* other = j->connectedBody();
        if (!own || !other || !own->native().inWorld || !other->native().inWorld) continue;
        btRigidBody& a = *own->native().body;
        btRigidBody& b = *other->native().body;
        // The joint frame: origin at the anchor, first axis along the joint's axis.
        Vec3 axis = glm::normalize(j->axis());
        Quat align = glm::rotation(Vec3(1, 0, 0), axis);
        // Bullet's hinge turns about the Z axis of its frame, while the cone twist constraint
        // twists about X.
        if (j->kind() == Joint::Kind::Hinge) align = glm::rotation(Vec3(0, 0, 1), axis);
        btTransform frameA(toBt(align), toBt(j->anchor() * j->transform().lossyScale()));
        // The same frame seen from the other body, so the joint starts without error and the
        // present pose becomes its zero angle. Unrotated, with this body at (0, 2, 0), the other
        // at the origin and the anchor at (0, -1, 0), it lies at (0, 1, 0).
        btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
        const Joint::Limits& l = j->limits();
        if (j->kind() == Joint::Kind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
            hinge->setLimit(math::radians(l.lower), math::radians(l.upper));
            jn.constraint = std::move(hinge);
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
            cone->setLimit(math::radians(l.swing1), math::radians(l.swing2),
                           math::radians(l.twist));
            jn.constraint = std::move(cone);
        }
        // dropJointsOf searches by these pointers, so it finds the joint even if its connected
        // body has been changed since.
        jn.bodyA = &a;
        jn.bodyB = &b;
        world.addConstraint(jn.constraint.get(), true);  // joined bodies do not collide
    }
}

void WorldNative::dropJoint(Joint& joint) {
    JointNative& jn = joint.native();
    if (!jn.constraint) return;
    // The world holds a plain pointer to the constraint, so it must let go before the constraint
    // is freed.
    world.removeConstraint(jn.constraint.get());
    jn.constraint.reset();
    jn.bodyA = jn.bodyB = nullptr;
}

void WorldNative::dropJointsOf(const btRigidBody* body) {
    for (Joint* j : joints)
        if (j->native().bodyA == body || j->native().bodyB == body) dropJoint(*j);
}

// ---- transforms -----------------------------------------------------------------------

namespace {
// Scales read back through rotated parents (an animated ragdoll's bones) carry float noise;
// only a real change rebuilds the shapes.
bool rescaledSince(const Vec3& now, const Vec3& built) {
    // The tolerance grows with the scale: about 0.00017 for (1, 1, 1), but 0.0017 for (10, 10,
    // 10), where float noise is larger too.
    constexpr float kTolerance = 1e-4f;
    return glm::any(glm::greaterThan(glm::abs(now - built),
                                     Vec3(kTolerance * glm::max(1.0f, glm::length(built)))));
}
// A query-only body (an animated bone) sits in its tree in a box loosened by a margin: it
// moves inside it for several steps before the tree is touched, and casts and overlap tests
// check the exact shapes after the boxes. (The dynamics world boxes everything anew on every
// step, so its colliders keep the exact boxes.)
void updateLooseAabb(btCollisionWorld& world, btCollisionObject& object) {
    constexpr btScalar kLooseMargin = 0.2f;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    auto inside = [&](int i) {
        return lo[i] >= proxy->m_aabbMin[i] && hi[i] <= proxy->m_aabbMax[i];
    };
    // After the box was last set with its 0.2 margin, a shift of 0.15 ends here and one of 0.25
    // goes on to update the tree.
    if (inside(0) && inside(1) && inside(2)) return;
    const btVector3 margin(kLooseMargin, kLooseMargin, kLooseMargin);
    world.getBroadphase()->setAabb(proxy, lo - margin, hi + margin, world.getDispatcher());
}
}  // namespace

void WorldNative::syncBeforeStep() {
    // Gathered first and refreshed after both loops, because refresh adds to and removes from the
    // lists being walked. An object listed twice is just rebuilt twice.
    std::vector<Object*> rescaled;
    for (Collider* c : standalone) {
        ColliderNative& cn = c->native();
        unsigned v = c->transform().version();
        // An equal version means nothing moved the transform since the last sync.
        if (v == cn.syncedVersion) continue;
        cn.syncedVersion = v;
        if (rescaledSince(c->transform().lossyScale(), cn.builtScale))
            rescaled.push_back(&c->object());
        cn.object->setWorldTransform(poseOf(c->transform(), c->center()));
        world.updateSingleAabb(cn.object.get());
    }
    for (Rigidbody* rb : bodies) {
        BodyNative& bn = rb->native();
        // Taken before the version check, so bodies that were not moved by hand have it too.
        bn.velocityBeforeStep = toVec(bn.body->getLinearVelocity());
        Transform& t = rb->transform();
        unsigned v = t.version();
        if (v == bn.syncedVersion) continue;
        bn.syncedVersion = v;
        if (rescaledSince(t.lossyScale(), bn.builtScale)) rescaled.push_back(&rb->object());
        btTransform pose = poseOf(t, Vec3(0));
        bn.body->setWorldTransform(pose);
        // A kinematic body keeps its previous pose as the interpolation pose: Bullet derives
        // its velocity from the two, so it pushes what it moves into.
        if (!rb->isKinematic()) bn.body->setInterpolationWorldTransform(pose);
        // Wakes a sleeping body that was moved, so that it can fall or settle in its new place.
        bn.body->activate();
        if (bn.queryOnly)
            updateLooseAabb(queries, *bn.body);
        else
            world.updateSingleAabb(bn.body.get());
    }
    for (Object* o : rescaled) refresh(*o);
}

btCollisionWorld& WorldNative::worldOf(const BodyNative& body) {
    return body.queryOnly ? queries : world;
}

void WorldNative::sortBodies() {
    if (bodiesSorted) return;
    // Sorted only after a body was added; bodies of equal depth keep their order.
    std::stable_sort(bodies.begin(), bodies.end(), [](Rigidbody* x, Rigidbody* y) {
        return x->native().depth < y->native().depth;
    });
    bodiesSorted = true;
}

void WorldNative::limitSpin() {
    for (Rigidbody* rb : bodies) {
        btRigidBody& body = *rb->native().body;
        float limit = math::radians(rb->maxAngularVelocity());
        btVector3 w = body.getAngularVelocity();
        // Keeps the axis and shortens the speed: with a limit of 90 degrees per second, a spin of
        // 180 is halved. A spin above the limit is never zero, so it can be normalized.
        if (w.length2() > limit * limit) body.setAngularVelocity(w.normalized() * limit);
    }
}

void WorldNative::syncAfterStep() {
    // Writing a parent's pose also moves its children, so a child written before its parent would
    // be dragged away from its simulated pose.
    sortBodies();
    for (Rigidbody* rb : bodies) {
        BodyNative& bn = rb->native();
        // Kinematic bodies follow their transform and not the other way round, and sleeping ones
        // have not moved.
        if (rb->isKinematic() || !bn.body->isActive()) continue;
        const btTransform& pose = bn.body->getWorldTransform();
        Transform& t = rb->transform();
        t.setPositionAndRotation(toVec(pose.getOrigin()), toQuat(pose.getRotation()));
        // Read after the write, so that syncBeforeStep does not mistake the simulated pose for a
        // move by hand and send it back.
        bn.syncedVersion = t.version();
    }
}

}  // namespace velkrin::physics_detail
