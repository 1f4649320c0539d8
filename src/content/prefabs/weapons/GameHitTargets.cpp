#include "content/prefabs/weapons/GameHitTargets.h"

#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/HeadShoot.h"
#include "enemies/LocationDamage.h"
#include "platform/core/Log.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

/// A full enemy takes damage only while its AI runs: a corpse is left alone.
template <class Zone>
bool living(const Zone& zone) {
    return zone.AIComponent && zone.AIComponent->enabled();
}

void addEnemies(WeaponHitTargets& targets) {
    using Targets = WeaponHitTargets;
    targets.addTest(
        layers::kBodyPart,
        {Targets::component<CharacterDamage>("enemy", [](CharacterDamage& c, const WeaponHit& hit) {
            if (!living(c)) return false;
            c.ApplyDamage(hit.damage, hit.direction, hit.cameraPosition, hit.weapon, true, false,
                          nullptr, 0);
            return true;
        })});
    targets.addTest(layers::kBodyPart, {Targets::component<LocationDamage>(
                                     "body part", [](LocationDamage& l, const WeaponHit& hit) {
                                         if (!living(l)) return false;
                                         l.ApplyDamage(hit.damage, hit.direction,
                                                       hit.cameraPosition, hit.weapon, true, false);
                                         return true;
                                     })});
    targets.addTest(layers::kBodyPart, {Targets::component<AI_For_Zombie>(
                                     "zombie", [](AI_For_Zombie& z, const WeaponHit& hit) {
                                         z.ApplyDemange(hit.damage);
                                         return true;
                                     })});
    // The head reports the head shot itself; it raises no hit marker of its own.
    targets.addTest(layers::kBodyPart, {Targets::component<HeadShoot>(
                                     "zombie head",
                                     [](HeadShoot& h, const WeaponHit& hit) {
                                         h.HeadShotf(hit.damage);
                                         return true;
                                     },
                                     false)});
}

}  // namespace

std::shared_ptr<WeaponHitTargets> makeGameHitTargets() {
    auto targets = std::make_shared<WeaponHitTargets>();
    addEnemies(*targets);
    targets->addTest(layers::kHostage, {{"hostage",
                                      [](const WeaponHit&) {
                                          log::info("Die Hostage");
                                          return true;
                                      },
                                      false}});
    return targets;
}

}  // namespace velkrin::content
