/*
 * Builds a new hit table on each call by letting enemies, explosives, threats and objectives add
 * their tests in that order, then hands it to the caller as a shared pointer.
 */
#include "content/prefabs/weapons/GameHitTargets.h"

#include "content/prefabs/objectives/ObjectivePrefabs.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "enemies/EnemyHitTargets.h"
#include "enemies/ThreatHitTargets.h"
#include "player/WeaponHitTargets.h"

namespace velkrin::content {

std::shared_ptr<WeaponHitTargets> makeGameHitTargets() {
    auto targets = std::make_shared<WeaponHitTargets>();
    addEnemyHitTargets(*targets);
    addExplosiveTargets(*targets);
    addThreatHitTargets(*targets);
    addObjectiveHitTargets(*targets);
    return targets;
}

}  // namespace velkrin::content
