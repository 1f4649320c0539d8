/*
 * Deals damage from the trigger's stay callback, to a player found on the collider's parents or to
 * a character found on a body part. One timestamp gates both.
 */
#include "scenery/DamageZone.h"

#include "enemies/CharacterDamage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"
#include "state/GameLayers.h"

namespace velkrin {

void DamageZone::onTriggerStay(Collider& other) {
    float now = static_cast<float>(engine().time().time);
    if (now < damageTime) return;
    Object& inside = other.object();
    auto* player = inside.getComponentInParent<FPSPlayer>();
    auto* character =
        inside.layer() == layers::kBodyPart ? inside.getComponent<CharacterDamage>() : nullptr;
    // Leaves before the timer moves, so a prop lying in the zone does not use up the next hit.
    if (!player && !character) return;
    // With the default delay, a hit at 10 s blocks the zone until 11.75 s.
    damageTime = now + delay;
    if (player) {
        FPSPlayerComponent = player;
        player->ApplyDamage(damage, nullptr, false);
    } else {
        character->ApplyDamage(damage, Vec3(0), transform().position(), nullptr, false, false,
                               nullptr, 0);
    }
}

}  // namespace velkrin
