#pragma once

namespace velkrin {

class WeaponHitTargets;

/// Adds the enemies' kinds of target to a hit table (body parts, layer 13): full enemies take
/// any shooter's hits while they live; simple zombies and their heads count the player's
/// shots only, since their damage feeds the player's kills and head shots.
void addEnemyHitTargets(WeaponHitTargets& targets);

}  // namespace velkrin
