/*
 * Times a grenade's fuse from the moment it is enabled and, when it runs out, sets off the
 * `ExplosiveObject` beside it through ordinary damage.
 */
#include "scenery/GrenadeObject.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "scenery/ExplosiveObject.h"
#include "state/PlayerPref.h"

namespace velkrin {

void GrenadeObject::awake() {
    ExplosiveObjectComponent = object().getComponent<ExplosiveObject>();
}

void GrenadeObject::onEnable() {
    // Enabling restarts the fuse, so a reused grenade does not inherit its last throw's time.
    startTime = static_cast<float>(engine().time().time);
    bool light = PlayerPref::LevelNo == 4 || PlayerPref::LevelNo == 5;
    if (auto* body = object().getComponent<Rigidbody>()) body->setMass(light ? kLightMass : kMass);
}

void GrenadeObject::update() {
    ExplosiveObject* blast = ExplosiveObjectComponent.get();
    if (!blast || blast->detonated) return;
    // One more than what is left brings the hit points to -1, enough to detonate whatever they
    // were.
    if (engine().time().time > startTime + fuseTimeAmt) blast->ApplyDamage(blast->hitPoints + 1);
}

void GrenadeObject::Arm(float fuse, float damage) {
    fuseTimeAmt = fuse;
    if (ExplosiveObjectComponent) ExplosiveObjectComponent->explosionDamage = damage;
}

}  // namespace velkrin
