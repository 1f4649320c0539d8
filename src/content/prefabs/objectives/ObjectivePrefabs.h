#pragma once

namespace velkrin {
class Engine;
class WeaponHitTargets;
}  // namespace velkrin

namespace velkrin::content {

/// Registers the objectives and hazards that levels place by name: "TimeBomb" (defused by
/// looking at it), "Computer" (destroyed by a shot), "LandMine", "Crate", "FruitStall",
/// "FireHazard", "SteamVent" and "GrinderPit". Templates already registered are left alone.
void registerObjectivePrefabs(Engine& engine);

/// Lets the player's shots reach them: computers, mines, crates and falling fruit.
void addObjectiveHitTargets(WeaponHitTargets& targets);

}  // namespace velkrin::content
