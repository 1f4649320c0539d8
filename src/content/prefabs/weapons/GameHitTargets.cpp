#include "content/prefabs/weapons/GameHitTargets.h"

#include "content/prefabs/objectives/ObjectivePrefabs.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "enemies/EnemyHitTargets.h"
#include "platform/log/Log.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin::content {

std::shared_ptr<WeaponHitTargets> makeGameHitTargets() {
    auto targets = std::make_shared<WeaponHitTargets>();
    addEnemyHitTargets(*targets);
    addExplosiveTargets(*targets);
    addObjectiveHitTargets(*targets);
    targets->addTest(layers::kHostage, {{"hostage",
                                      [](const WeaponHit& hit) {
                                          if (!hit.byPlayer) return false;
                                          log::info("Die Hostage");
                                          return true;
                                      },
                                      false}});
    return targets;
}

}  // namespace velkrin::content
