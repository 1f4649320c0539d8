/*
 * Sorts objects into enemies and others by the components they carry, and reads each kind's own
 * record of death; a new kind must be added to both functions.
 */
#include "enemies/EnemyLife.h"

#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Suicide.h"
#include "platform/core/Object.h"

namespace velkrin {

bool isEnemy(const Object& o) {
    return o.getComponent<AI_For_Zombie>() || o.getComponent<CharacterDamage>() ||
           o.getComponent<Suicide>();
}

bool stillStanding(const Object& o) {
    if (auto* z = o.getComponent<AI_For_Zombie>()) return !z->Is_zombie_kill;
    // Health decides here, not a flag: 0.5 points left still stands, 0 or below has fallen.
    if (auto* c = o.getComponent<CharacterDamage>()) return c->hitPoints > 0;
    if (auto* bomber = o.getComponent<Suicide>()) return !bomber->isDead;
    // Not an enemy at all, so false alone does not mean a dead one.
    return false;
}

}  // namespace velkrin
