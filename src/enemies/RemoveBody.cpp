/*
 * Waits out bodyStayTime in the physics steps, then plays the effect and destroys the body once.
 */
#include "enemies/RemoveBody.h"

#include "platform/core/Engine.h"

namespace velkrin {

namespace {
constexpr float kEffectLifetime = 3;
}

void RemoveBody::start() {
    startTime = engine().time().time;
}

void RemoveBody::fixedUpdate() {
    if (isbodyStartDestroy || startTime + bodyStayTime >= engine().time().time) return;
    // Detached first, so the weapon is not destroyed along with the body.
    if (GunPickup) GunPickup->setParent(nullptr);
    if (!DeathParticle.empty()) {
        Object* at = particleposition ? particleposition.get() : &object();
        Object* effect =
            engine().instantiate(DeathParticle, at->transform().position(), transform().rotation());
        if (effect) engine().destroy(effect, kEffectLifetime);
    }
    engine().destroy(&object(), 0.25f);
    // The body exists for another 0.25 s; this flag stops later steps from repeating the effect.
    isbodyStartDestroy = true;
}

}  // namespace velkrin
