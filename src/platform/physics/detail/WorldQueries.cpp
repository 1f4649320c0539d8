// The casts and the overlap test of the physics world.
#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldNative.h"

namespace velkrin {

using namespace physics_detail;

namespace {

// Rays of "infinite" length stop here; far beyond any level.
constexpr float kFarthest = 1e5f;

// Decides which objects a query may see. The callbacks below override needsCollision with it,
// which replaces Bullet's own check of collision groups, so only the layer mask and the trigger
// choice count.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    bool accepts(const btBroadphaseProxy* proxy) const {
        if (mask == layers::kAll && triggers == QueryTriggers::Collide) return true;
        const Handle* h = handleOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!h) return false;
        if (h->trigger && triggers == QueryTriggers::Ignore) return false;
        // Bit n of the mask stands for layer n: with mask 0b1000, layer 3 leaves 1 and passes,
        // while layer 2 leaves 0b10, whose lowest bit is 0.
        return (mask >> h->layer()) & 1u;
    }
};

// For a compound body Bullet reports the child's index as the "triangle index".
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

RaycastHit makeHit(const WorldNative& w, const btCollisionObject* o, int child,
                   const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.collider = w.colliderAt(o, child);
    const Handle* h = handleOf(o);
    hit.object = h->object;
    hit.rigidbody = h->body;
    hit.point = toVec(point);
    hit.normal = glm::normalize(toVec(normal));
    hit.distance = distance;
    return hit;
}

// Keeps the nearest hit of a ray. One instance goes through both rayTest calls of raycast: the
// fraction left by the first world is the limit for the second, so a hit there replaces the stored
// one only if it is nearer.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    const btCollisionObject* object = nullptr;
    int child = -1;
    btVector3 normal;

    explicit ClosestRay(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = object = r.m_collisionObject;
        child = childIndexOf(r.m_localShapeInfo);
        // Some shape tests report the normal in the object's own space; the object's rotation then
        // brings it to world space.
        normal = normalInWorld ? r.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Collects hits along the whole ray instead of the nearest one. Entries come in the order Bullet
// visits the objects, one world after the other, so raycastAll has to sort them.
struct AllRays : btCollisionWorld::RayResultCallback {
    struct Entry {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    QueryFilter filter;
    std::vector<Entry> entries;

    explicit AllRays(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        m_collisionObject = r.m_collisionObject;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        entries.push_back(
            {r.m_collisionObject, childIndexOf(r.m_localShapeInfo), r.m_hitFraction, n});
        return m_closestHitFraction;  // keep looking beyond this hit
    }
};

// The swept-shape counterpart of ClosestRay, narrowing across the two worlds in the same way. It
// stores the contact point too, because the fraction only tells how far the shape has moved.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const btCollisionObject* object = nullptr;
    int child = -1;
    btVector3 point, normal;

    explicit ClosestSweep(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        child = childIndexOf(r.m_localShapeInfo);
        point = r.m_hitPointLocal;  // Bullet gives this point in world space
        normal = normalInWorld ? r.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Gathers the colliders a probe shape touches. Bullet calls it for each contact point, so the same
// collider may be reported several times and is kept at its first report only.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const WorldNative& world;
    std::vector<Collider*> found;

    Overlaps(QueryFilter f, const WorldNative& w) : filter(f), world(w) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int ia,
                             const btCollisionObjectWrapper* b, int, int ib) override {
        // A positive distance is a gap between the surfaces; exactly zero still counts as an
        // overlap.
        if (cp.getDistance() > 0) return 0;
        // Our query sphere is `a`; the other side is the world's object.
        bool otherIsB = handleOf(a->getCollisionObject()) == nullptr;
        // The probe made in overlap() is given no handle, which is how its side is told apart. The
        // child index must come from the same side as the object.
        const btCollisionObject* other =
            otherIsB ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = world.colliderAt(other, otherIsB ? ib : ia);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Infinity and NaN both become kFarthest, which keeps the end point computed from the length
// finite; a finite length is used as given.
float lengthOf(float maxDistance) {
    return std::isfinite(maxDistance) ? maxDistance : kFarthest;
}

/// A capsule between two cap centres, as Bullet's upright capsule turned into place.
struct Capsule {
    // Bullet's capsule stands along Y, and its height runs between the cap centres, without the
    // caps. Centres (0,0,0) and (0,0,2) give height 2, center (0,0,1) and a rotation that takes +Y
    // to +Z.
    btCapsuleShape shape;
    Vec3 center;
    Quat rotation{1, 0, 0, 0};
    Capsule(const Vec3& p1, const Vec3& p2, float radius)
        : shape(radius, glm::length(p2 - p1)), center((p1 + p2) * 0.5f) {
        Vec3 axis = p2 - p1;
        // Centres that coincide give no direction to normalize, so the rotation stays the identity
        // and the shape is in effect a sphere.
        if (glm::length(axis) > 1e-6f)
            rotation = glm::rotation(Vec3(0, 1, 0), glm::normalize(axis));
    }
};

// Moves a convex shape along a straight line without turning it and returns the first hit of both
// worlds. The distance is how far the shape travels before touching, not how far the hit point
// lies from the origin.
std::optional<RaycastHit> sweep(const WorldNative& w, const btConvexShape& shape,
                                const Vec3& origin, const Quat& rotation, const Vec3& direction,
                                float maxDistance, QueryFilter filter) {
    float len = glm::length(direction);
    if (len <= 0 || maxDistance <= 0) return std::nullopt;
    float range = lengthOf(maxDistance);
    btTransform from = toBt(origin, rotation);
    // Dividing by the length lets callers pass a direction of any size: (0,0,2) with a range of 10
    // is scaled by 5 and ends 10 units away, so fraction times range is a distance in world units.
    btTransform to = toBt(origin + direction * (range / len), rotation);
    ClosestSweep cb(filter);
    w.world.convexSweepTest(&shape, from, to, cb);
    w.queries.convexSweepTest(&shape, from, to, cb);
    if (!cb.object) return std::nullopt;
    return makeHit(w, cb.object, cb.child, cb.point, cb.normal, cb.m_closestHitFraction * range);
}

// Tests a shape at rest against both worlds. The probe lives on the stack and is added to neither;
// contactTest works from its shape and pose.
std::vector<Collider*> overlap(WorldNative& w, btCollisionShape& shape, const btTransform& pose,
                               QueryFilter filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Overlaps cb(filter, w);
    w.world.contactTest(&probe, cb);
    w.queries.contactTest(&probe, cb);
    return std::move(cb.found);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
    float len = glm::length(direction);
    if (len <= 0 || maxDistance <= 0) return std::nullopt;
    float range = lengthOf(maxDistance);
    btVector3 from = toBt(origin), to = toBt(origin + direction * (range / len));
    ClosestRay cb({mask, triggers});
    native_->world.rayTest(from, to, cb);
    native_->queries.rayTest(from, to, cb);
    if (!cb.object) return std::nullopt;
    float f = cb.m_closestHitFraction;
    return makeHit(*native_, cb.object, cb.child, from.lerp(to, f), cb.normal, f * range);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
    float len = glm::length(direction);
    if (len <= 0 || maxDistance <= 0) return {};
    float range = lengthOf(maxDistance);
    btVector3 from = toBt(origin), to = toBt(origin + direction * (range / len));
    AllRays cb({mask, triggers});
    native_->world.rayTest(from, to, cb);
    native_->queries.rayTest(from, to, cb);
    // Puts the hits of the two worlds into one order, nearest first. Hits at equal fractions come
    // in no fixed order, and hits on the same collider are not merged.
    std::sort(cb.entries.begin(), cb.entries.end(),
              [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit> hits;
    hits.reserve(cb.entries.size());
    for (auto& e : cb.entries)
        hits.push_back(makeHit(*native_, e.object, e.child, from.lerp(to, e.fraction), e.normal,
                               e.fraction * range));
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vec3& origin, float radius,
                                                   const Vec3& direction, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) const {
    if (radius <= 0) return std::nullopt;
    btSphereShape sphere(radius);
    return sweep(*native_, sphere, origin, Quat(1, 0, 0, 0), direction, maxDistance,
                 {mask, triggers});
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(const Vec3& point1, const Vec3& point2,
                                                    float radius, const Vec3& direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers) const {
    if (radius <= 0) return std::nullopt;
    Capsule c(point1, point2, radius);
    return sweep(*native_, c.shape, c.center, c.rotation, direction, maxDistance, {mask, triggers});
}

std::optional<RaycastHit> PhysicsWorld::linecast(const Vec3& start, const Vec3& end, LayerMask mask,
                                                 QueryTriggers triggers) const {
    Vec3 d = end - start;
    // The length of `d` is also the range, so the ray ends at `end`. Equal points give length 0,
    // which raycast answers with no hit.
    return raycast(start, d, glm::length(d), mask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
    if (radius <= 0) return {};
    btSphereShape sphere(radius);
    return overlap(*native_, sphere, toBt(center, Quat(1, 0, 0, 0)), {mask, triggers});
}

std::vector<Collider*> PhysicsWorld::overlapCapsule(const Vec3& point1, const Vec3& point2,
                                                    float radius, LayerMask mask,
                                                    QueryTriggers triggers) const {
    if (radius <= 0) return {};
    Capsule c(point1, point2, radius);
    return overlap(*native_, c.shape, toBt(c.center, c.rotation), {mask, triggers});
}

// Reads the contact points the dispatcher already holds instead of running a new test. It scans
// all manifolds, so the cost grows with the contacts of the whole world, not with those of this
// collider.
std::vector<ContactPoint> PhysicsWorld::contacts(const Collider& collider) const {
    std::vector<ContactPoint> out;
    btDispatcher& d = native_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* a = native_->colliderAt(m->getBody0(), pt.m_index0);
            Collider* b = native_->colliderAt(m->getBody1(), pt.m_index1);
            // A body may carry several colliders, so points of one manifold can belong to
            // different ones; the check has to be made for each point.
            if (a != &collider && b != &collider) continue;
            // The answer depends on the two objects and not on the point, so a refusal ends the
            // whole manifold.
            if (!native_->contactAllowed(m->getBody0(), m->getBody1())) break;
            bool first = a == &collider;
            Vec3 normalOnB = toVec(pt.m_normalWorldOnB);
            // Bullet's normal points from B towards A. Negating it when our collider is B makes it
            // point towards our collider in both cases, and the position is the one on our
            // collider's surface. A box resting on a level floor gets (0,1,0).
            out.push_back({first ? b : a,
                           toVec(first ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()),
                           first ? normalOnB : -normalOnB});
        }
    }
    return out;
}

}  // namespace velkrin
