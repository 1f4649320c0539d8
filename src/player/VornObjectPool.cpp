/*
 * Makes the copies of each registered template up front and hands them out in a ring. awake()
 * publishes the pool, start() fills the entries, and afterwards SpawnPooledObj() activates the
 * copy whose turn it is while RecyclePooledObj() parks it again. Spawning does not look at whether
 * a copy is in use, nor does it reset its parent or motion, so callers do that.
 */
#include "player/VornObjectPool.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace velkrin {

Ref<VornObjectPool> VornObjectPool::instance_;

void VornObjectPool::awake() {
    instance_ = this;
    if (!myTransform) myTransform = &object();
}

void VornObjectPool::onDestroy() {
    // Cleared only while it still points here, so a newer pool that has already awoken keeps its
    // place.
    if (instance_.get() == this) instance_.reset();
}

void VornObjectPool::start() {
    if (!FPSWalkerCapsule)
        if (Object* player = engine().find("FPS Player"))
            FPSWalkerCapsule = player->getComponentInChildren<CapsuleCollider>();
    for (auto& entry : objRegistry) fill(entry);
}

void VornObjectPool::ignorePlayer(Object& copy) {
    auto* world = engine().service<PhysicsWorld>();
    if (!FPSWalkerCapsule) return;
    for (Collider* c : copy.getComponentsInChildren<Collider>(true))
        world->ignoreCollision(*c, *FPSWalkerCapsule);
}

void VornObjectPool::fill(MultiDimensionalPool& entry) {
    if (entry.templateName.empty()) return;
    const Transform& at = myTransform->transform();
    for (int i = 0; i < entry.poolSize; ++i) {
        Object* copy = engine().instantiate(entry.templateName, at.position(), at.rotation(),
                                            myTransform.get());
        // A template that cannot be made ends the filling of this entry; the copies already stored
        // stay usable.
        if (!copy) return;
        if (entry.ignorePlayerCollision) ignorePlayer(*copy);
        copy->setActive(false);
        entry.pooledObjs.push_back(copy);
    }
}

Object* VornObjectPool::SpawnPooledObj(int objRegIndex, const Vec3& position,
                                       const Quat& rotation) {
    if (objRegIndex < 0 || objRegIndex >= static_cast<int>(objRegistry.size())) {
        log::warn("object pool: no entry ", objRegIndex);
        return nullptr;
    }
    MultiDimensionalPool& entry = objRegistry[objRegIndex];
    if (entry.pooledObjs.empty()) return nullptr;
    if (entry.nextActive >= static_cast<int>(entry.pooledObjs.size())) entry.nextActive = 0;
    Object* copy = entry.pooledObjs[entry.nextActive].get();
    // The turn moves on before the null check, so a destroyed copy costs one failed spawn and does
    // not block the ring. Three copies go out as 0, 1, 2, 0.
    entry.nextActive = (entry.nextActive + 1) % static_cast<int>(entry.pooledObjs.size());
    if (!copy) return nullptr;
    copy->setActive(true);
    copy->transform().setPositionAndRotation(position, rotation);
    return copy;
}

Object* VornObjectPool::RecyclePooledObj(int objRegIndex, Object* obj) {
    if (!obj || objRegIndex < 0 || objRegIndex >= static_cast<int>(objRegistry.size())) return obj;
    // The search makes sure that an object from outside this entry is neither moved nor switched
    // off; it is simply returned.
    for (auto& copy : objRegistry[objRegIndex].pooledObjs) {
        if (copy.get() != obj) continue;
        obj->setParent(myTransform.get());
        obj->setActive(false);
        break;
    }
    return obj;
}

}  // namespace velkrin
