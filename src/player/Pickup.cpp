/*
 * Gives pickups their common plumbing. The lookups go from the main camera's CameraControl to the
 * player or the weapon holder and yield null when a link is absent, so callers test the result.
 * Removal rescues pooled decals before the object is destroyed.
 */
#include "player/Pickup.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FadeOutDecals.h"
#include "player/PlayAudioAtPos.h"
#include "player/PlayerWeapons.h"
#include "player/VornObjectPool.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
CameraControl* cameraControl(Engine& engine) {
    Object* camera = engine.find("Main Camera");
    return camera ? camera->getComponent<CameraControl>() : nullptr;
}
}  // namespace

// The player walks through pickups; only the look-and-use ray collects them.
void Pickup::start() {
    // Without a player or a collider on either side nothing is ignored, and the pair goes on
    // colliding.
    auto* physics = engine().service<PhysicsWorld>();
    FPSPlayer* fps = player();
    Collider* mine = object().getComponent<Collider>();
    Collider* capsule = fps ? fps->object().getComponent<Collider>() : nullptr;
    if (mine && capsule) physics->ignoreCollision(*mine, *capsule);
}

void Pickup::FreePooledObjects(Object& root) {
    VornObjectPool* pool = VornObjectPool::instance();
    if (!pool) return;
    for (FadeOutDecals* decal : root.getComponentsInChildren<FadeOutDecals>(true)) {
        Object* holder = decal->object().parent();
        // What moves to the pool is the decal's parent, so a decal directly under the root is
        // skipped: moving its parent would move the pickup itself.
        if (!holder || holder == &root) continue;
        holder->setParent(pool->myTransform.get());
        holder->setActive(false);
    }
}

void Pickup::playAtPickup(const ClipRef& clip) const {
    // The sound plays on a pooled emitter, not on the pickup, so it can outlast removePickup.
    if (clip) PlayAudioAtPos::PlayClipAt(clip, transform().position(), 0.75f, 1, 1, 1, 500);
}

void Pickup::removePickup() {
    FreePooledObjects(object());
    engine().destroy(&object());
}

FPSPlayer* Pickup::player() const {
    CameraControl* control = cameraControl(engine());
    return control && control->playerObj ? control->playerObj->getComponent<FPSPlayer>() : nullptr;
}

PlayerWeapons* Pickup::playerWeapons() const {
    CameraControl* control = cameraControl(engine());
    return control && control->weaponObj
               ? control->weaponObj->getComponentInChildren<PlayerWeapons>(true)
               : nullptr;
}

MissionEvents* Pickup::controller() const {
    // With is_apply_chang off there is no controller, even if the scene has one.
    if (!PlayerPref::is_apply_chang) return nullptr;
    return missionEvents(engine());
}

}  // namespace velkrin
