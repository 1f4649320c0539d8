#pragma once
#include <string>

namespace velkrin {
class Engine;
class WeaponHitTargets;
}  // namespace velkrin

namespace velkrin::content {

/// "WeaponPickup_<gun name>": the pickup of a gun of the catalogue.
std::string weaponPickupTemplate(const std::string& gunName);

/// Registers the pickups and explosives that levels place by name: "HealthPickup",
/// "AmmoPickup", "FoodPickup", "DrinkPickup", one "WeaponPickup_<gun name>" per shop gun and
/// the backup pistol, and "ExplosiveBarrel". Templates already registered are left alone.
void registerPickupPrefabs(Engine& engine);

/// Lets the player's shots set off explosives (world layer).
void addExplosiveTargets(WeaponHitTargets& targets);

}  // namespace velkrin::content
