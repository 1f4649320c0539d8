/*
 * Turns the contact manifolds of a physics step into enter, stay and exit callbacks. collect()
 * compares the pairs touching now with those kept from its previous call and queues the
 * differences; dispatch() then sends the queues and empties them. Because of this split, no
 * behaviour code runs while the manifolds are being walked.
 */
#include "platform/physics/detail/ContactTracker.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldNative.h"

namespace velkrin::physics_detail {
namespace {

template <class F>
void forBehaviours(Collider& on, F&& call) {
    for (Behaviour* b : on.object().getComponents<Behaviour>())
        if (b->isActiveAndEnabled()) call(*b);
}

// The velocity a body had before the step that brought the contact: the impact speed.
Vec3 velocityOf(const btCollisionObject* o) {
    const Handle* h = handleOf(o);
    // Only an object that stands for a body has a speed here; one that stands for a single
    // collider counts as still.
    return h && !h->collider && h->body ? h->body->native().velocityBeforeStep : Vec3(0);
}

Collision collisionFor(Collider& other, const Vec3& point, const Vec3& normal,
                       const Vec3& relativeVelocity) {
    Collision c;
    c.collider = &other;
    c.object = &other.object();
    c.rigidbody = other.attachedRigidbody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relativeVelocity;
    return c;
}

}  // namespace

// Ordering the addresses gives (a, b) and (b, a) the same key, whichever way round Bullet lists
// the pair.
ContactTracker::Key ContactTracker::keyOf(const Collider* a, const Collider* b) {
    return a < b ? Key{a, b} : Key{b, a};
}

void ContactTracker::collect(const WorldNative& world) {
    std::map<Key, Pair> triggers, contacts;
    btDispatcher& d = const_cast<FilteringDispatcher&>(world.dispatcher);
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        const btManifoldPoint* touch = nullptr;
        // A manifold can exist while the shapes are merely close, so one point nearer than
        // kTouchDistance is required. The first such point speaks for the whole manifold.
        for (int p = 0; p < m->getNumContacts() && !touch; ++p)
            if (m->getContactPoint(p).getDistance() < kTouchDistance)
                touch = &m->getContactPoint(p);
        if (!touch || !world.contactAllowed(oa, ob)) continue;
        Collider* a = world.colliderAt(oa, touch->m_index0);
        Collider* b = world.colliderAt(ob, touch->m_index1);
        if (!a || !b) continue;
        Key key = keyOf(a, b);
        bool trigger = handleOf(oa)->trigger || handleOf(ob)->trigger;
        (trigger ? triggers : contacts)[key] = Pair{a, b};
        if (trigger) continue;
        // Both sides hear of the contact, each with the normal pointing at itself.
        auto& list = contacts_.count(key) ? stays_ : touches_;
        Vec3 point = toVec((touch->getPositionWorldOnA() + touch->getPositionWorldOnB()) * 0.5f);
        Vec3 normalOnB = toVec(touch->m_normalWorldOnB);
        Vec3 va = velocityOf(oa), vb = velocityOf(ob);
        // Each velocity is the other side's as seen by the receiver: if a falls at (0, -5, 0) onto
        // a still b, a is told (0, 5, 0) and b (0, -5, 0).
        list.push_back({a, collisionFor(*b, point, normalOnB, vb - va), b});
        list.push_back({b, collisionFor(*a, point, -normalOnB, va - vb), a});
    }
    for (auto& [key, pair] : contacts_) {
        // A pair with a destroyed collider ends without a callback. The others get zero vectors,
        // as no contact point is left to describe.
        if (contacts.count(key) || !pair.a || !pair.b) continue;
        ends_.push_back({pair.a, collisionFor(*pair.b, Vec3(0), Vec3(0), Vec3(0)), pair.b});
        ends_.push_back({pair.b, collisionFor(*pair.a, Vec3(0), Vec3(0), Vec3(0)), pair.a});
    }
    // A remembered pair with a destroyed collider counts as entered, not stayed, because a new
    // collider may have taken over the old address.
    for (auto& [key, pair] : triggers)
        (triggers_.count(key) && triggers_[key].a && triggers_[key].b ? stayed_ : entered_)
            .push_back(pair);
    for (auto& [key, pair] : triggers_)
        if (!triggers.count(key)) exited_.push_back(pair);
    // Replaced last, since the comparisons above need the previous step's pairs.
    triggers_ = std::move(triggers);
    contacts_ = std::move(contacts);
}

void ContactTracker::dispatch() {
    auto send = [](std::vector<Pair>& list, void (Behaviour::*hook)(Collider&)) {
        for (Pair& p : list) {
            if (!p.a || !p.b) continue;
            forBehaviours(*p.a, [&](Behaviour& b) { (b.*hook)(*p.b); });
            // Checked again because the first side's hooks may have destroyed either collider.
            if (!p.a || !p.b) continue;
            forBehaviours(*p.b, [&](Behaviour& b) { (b.*hook)(*p.a); });
        }
        list.clear();
    };
    send(entered_, &Behaviour::onTriggerEnter);
    send(stayed_, &Behaviour::onTriggerStay);
    send(exited_, &Behaviour::onTriggerExit);
    auto sendTouches = [](std::vector<Touch>& list, void (Behaviour::*hook)(const Collision&)) {
        // Moved to a local list so the member is already empty when the hooks run.
        auto touches = std::move(list);
        list.clear();
        for (Touch& t : touches)
            if (t.receiver && t.other)
                forBehaviours(*t.receiver, [&](Behaviour& b) { (b.*hook)(t.collision); });
    };
    sendTouches(touches_, &Behaviour::onCollisionEnter);
    sendTouches(stays_, &Behaviour::onCollisionStay);
    sendTouches(ends_, &Behaviour::onCollisionExit);
}

}  // namespace velkrin::physics_detail
