#pragma once

namespace velkrin {
class SceneBuild;
}  // namespace velkrin

namespace velkrin::content {

inline constexpr const char* kPlaygroundScene = "playground";

/// A yard for the physics and navigation services: crates that tumble, zombies that drop as
/// ragdolls, and a pack that walks around a wall to a meeting point.
void buildPlaygroundScene(SceneBuild& build);

}  // namespace velkrin::content
