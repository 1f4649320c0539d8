#pragma once

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// Layers the two cameras split: the weapon in hand is drawn by the weapon camera on top of
/// the world; while the scope is open the weapon moves to a layer neither camera draws.
inline constexpr int kWeaponLayer = 8;
inline constexpr int kScopedWeaponLayer = 22;

/// "Main Camera" (world, failed look, listener) with "Weapon Camera" below it, and the sun.
Object* buildMissionCameras(Engine& engine);

}  // namespace velkrin::content
