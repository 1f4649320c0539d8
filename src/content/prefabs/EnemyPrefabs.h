#pragma once
#include <array>

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// Simple zombies: one health counter, a head collider that counts head shots.
inline constexpr std::array<const char*, 4> kZombieTemplates{"Zombie_Shambler", "Zombie_Reacher",
                                                             "Zombie_Limper", "Zombie_Runner"};
/// Full enemies: an AI, a health bar, body zones and ragdoll bones.
inline constexpr std::array<const char*, 3> kEnemyTemplates{"Enemy_Rotter", "Enemy_Brute",
                                                            "Enemy_Soldier"};
/// A dead model that takes a living enemy's place and pose (the soldier uses it).
inline constexpr const char* kEnemyDeadBody = "Enemy_DeadBody";
/// The pistol an armed enemy drops.
inline constexpr const char* kEnemyGunPickup = "Enemy_GunPickup";
/// The puff left where a body is taken away.
inline constexpr const char* kBodyRemovalPuff = "Enemy_RemovalPuff";

/// Registers every zombie and enemy template above.
void registerEnemyPrefabs(Engine& engine);

}  // namespace velkrin::content
