#pragma once

namespace velkrin {

class WeaponHitTargets;

/// Adds the scripted threats to a hit table: a shot of the player's sets a bomber's vest off
/// (layer 23) and kills a hostage (layer 24).
void addThreatHitTargets(WeaponHitTargets& targets);

}  // namespace velkrin
