#include "enemies/EnemyHitTargets.h"

#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/HeadShoot.h"
#include "enemies/LocationDamage.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin {

namespace {

/// A full enemy takes hits only while its AI runs and it has health left: a body that plays
/// its death animation keeps its AI on, yet is a corpse and raises no hit marker.
bool living(const AI* ai) {
    if (!ai || !ai->enabled()) return false;
    const CharacterDamage* health = ai->CharacterDamageComponent.get();
    return !health || health->hitPoints > 0;
}

}  // namespace

void addEnemyHitTargets(WeaponHitTargets& targets) {
    using Targets = WeaponHitTargets;
    targets.addTest(layers::kBodyPart, {Targets::component<CharacterDamage>(
                                     "enemy", [](CharacterDamage& c, const WeaponHit& hit) {
                                         if (!living(c.AIComponent.get())) return false;
                                         c.ApplyDamage(hit.damage, hit.direction,
                                                       hit.cameraPosition, hit.weapon,
                                                       hit.byPlayer, false, nullptr, 0);
                                         return true;
                                     })});
    targets.addTest(layers::kBodyPart, {Targets::component<LocationDamage>(
                                     "body part", [](LocationDamage& l, const WeaponHit& hit) {
                                         if (!living(l.AIComponent.get())) return false;
                                         l.ApplyDamage(hit.damage, hit.direction,
                                                       hit.cameraPosition, hit.weapon,
                                                       hit.byPlayer, false);
                                         return true;
                                     })});
    targets.addTest(layers::kBodyPart, {Targets::component<AI_For_Zombie>(
                                     "zombie", [](AI_For_Zombie& z, const WeaponHit& hit) {
                                         if (!hit.byPlayer || z.Is_zombie_kill) return false;
                                         z.ApplyDemange(hit.damage);
                                         return true;
                                     })});
    // The head reports the head shot itself; it raises no hit marker of its own.
    targets.addTest(layers::kBodyPart, {Targets::component<HeadShoot>(
                                     "zombie head",
                                     [](HeadShoot& h, const WeaponHit& hit) {
                                         if (!hit.byPlayer) return false;
                                         h.HeadShotf(hit.damage);
                                         return true;
                                     },
                                     false)});
}

}  // namespace velkrin
