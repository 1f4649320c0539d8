/*
 * Registers one test for the bomber layer and one for the hostage layer, each of which acts only
 * on a living target hit by the player.
 */
#include "enemies/ThreatHitTargets.h"

#include "enemies/Hostage.h"
#include "enemies/Suicide.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin {

void addThreatHitTargets(WeaponHitTargets& targets) {
    targets.addTest(layers::kSuicide,
                    {{"bomber", [](const WeaponHit& hit) {
                          // The search goes up from the struck object, so a hit on a limb finds
                          // the bomber.
                          auto* bomber = hit.target.getComponentInParent<Suicide>();
                          if (!hit.byPlayer || !bomber || bomber->isDead) return false;
                          // The shot distance runs from the camera to the bomber's position, not
                          // to the point of impact.
                          bomber->Shot(glm::distance(hit.cameraPosition,
                                                     bomber->transform().position()));
                          return true;
                      }}});
    targets.addTest(layers::kHostage,
                    {{"hostage", [](const WeaponHit& hit) {
                          auto* hostage = hit.target.getComponentInParent<Hostage>();
                          if (!hit.byPlayer || !hostage || hostage->isDead) return false;
                          hostage->Die();
                          return true;
                      }}});
}

}  // namespace velkrin
