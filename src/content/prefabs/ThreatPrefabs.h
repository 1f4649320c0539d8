#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The scripted threats a level places by these names (see docs/architecture.md for their
/// level settings).
inline constexpr const char* kSuicideBomber = "SuicideBomber";
inline constexpr const char* kScreamer = "Screamer";
inline constexpr const char* kZombieCar = "ZombieCar";
inline constexpr const char* kSnowman = "Snowman";
inline constexpr const char* kHostage = "Hostage";
inline constexpr const char* kDecorZombie = "DecorZombie";
/// Not a body: a node that sends simple zombies in from its points.
inline constexpr const char* kZombieSpawnerPoints = "ZombieSpawnerPoints";
/// The snowman's charge going off.
inline constexpr const char* kSnowmanBlast = "SnowmanBlast";

void registerThreatPrefabs(Engine& engine);

}  // namespace velkrin::content
