/*
 * Damage and collisions lead to the same drop, and the body's gravity switch doubles as the record
 * that it has happened, so later hits do nothing.
 */
#include "scenery/AppleFall.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "state/PlayerPref.h"

namespace velkrin {

void AppleFall::ApplyDamage(float) { fall(); }

void AppleFall::onCollisionEnter(const Collision&) { fall(); }

void AppleFall::fall() {
    auto* body = object().getComponent<Rigidbody>();
    if (!body || body->useGravity()) return;
    if (auto* sound = object().getComponent<AudioSource>(); sound && PlayerPref::IsSoundOn) {
        float scale = engine().time().timeScale;
        // At a time scale of 0.5 the pitch falls between 0.375 and 0.5.
        sound->pitch = engine().random().range(0.75f * scale, scale);
        sound->play();
    }
    body->setUseGravity(true);
}

}  // namespace velkrin
