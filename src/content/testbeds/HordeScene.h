#pragma once

namespace velkrin {
class SceneBuild;
}  // namespace velkrin

namespace velkrin::content {

inline constexpr const char* kHordeScene = "horde";

/// The current mission's level with a horde of ten hunting zombies closing in on the player
/// from every side once the intro hands over: a last stand, and the bed for watching the enemies
/// chase and bite.
void buildHordeScene(SceneBuild& build);

}  // namespace velkrin::content
